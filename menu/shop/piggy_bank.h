#pragma once
// The piggy bank: it keeps a share of the gems earned in battles (GameEconomy's
// PiggyEarnedAmount). Its popup shows a bar between the minimum and maximum amounts with
// multiplier marks; breaking it (the piggy bank offer) pays the stored gems times the highest
// multiplier reached. A full bank opens itself and must be broken or given up.
//
// The popup component sits on the icon's always-shown side; `panelTransform` is the part that
// appears and hides. It closes with the menu's rules (game time and the level flag untouched).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/shop/piggy_bank_data.h"
#include "shared_ui/game_panel.h"

namespace battle {
class IPiggyBankEarning;
}

namespace menu {

class PiggyBankOfferSO;

class PiggyBankThreshold : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Text> thresholdLabel;
  PiggyBankThresholdData thresholdData;
};

class PiggyBank : public shared_ui::GamePanel {
 public:
  using PiggyBankThresholdData = menu::PiggyBankThresholdData;
  // Marks with a multiplier outside (0, kMaxMultiplier] are refused with a log line; the
  // break's flying icons are at most kMaxBreakIcons.
  static constexpr float kMaxMultiplier = 100;
  static constexpr int kMaxBreakIcons = 50;
  static constexpr const char* kGainedPiggyGemKey = "gained-piggy-gem";
  static constexpr const char* Animate = "Animate";
  static constexpr const char* Idle = "Idle";
  static constexpr const char* kBreakClip = "PiggyBreak";
  static constexpr const char* kDeclinedEvent = "piggy_bank-declined";

  // Gems earned in the current or last battle (a level's start clears it).
  static int InGameEarning;
  // The level's side of InGameEarning (its start clears it, paid gems raise it), which
  // scenes/ connects (one instance for the whole program).
  static battle::IPiggyBankEarning& LevelEarning();

  // ---- scene fields
  float gemMultiplier = 0.5f;
  engine::Ref<engine::GameObject> fromPosition;
  std::shared_ptr<PiggyBankData> piggyBankData;
  engine::Prefab piggyBankThresholdTemplate;  // builds an object with a PiggyBankThreshold
  engine::Ref<engine::GameObject> currencyMoveTarget;
  engine::Ref<engine::GameObject> thresholdParent;
  engine::Ref<engine::GameObject> breakOverlay;
  engine::Ref<engine::ui::Button> iconButton, breakButton, loseButton, closeButton;
  engine::Ref<engine::ui::Image> fillImage;
  engine::Ref<engine::ui::Text> minAmountLabel, maxAmountLabel, descriptionLabel, iconAmountLabel, multiplyLabel;
  engine::Ref<engine::Animator> piggyAnimator;
  std::shared_ptr<PiggyBankOfferSO> piggyBankOffer;  // made with the settings' identifier when unset

  // ---- derived
  float FillAmount() const;
  bool HasMaxed() const;
  bool IsEmpty() const;
  bool GainedPiggyGem() const;
  void SetGainedPiggyGem(bool v);
  PiggyBankThreshold* CurrentThreshold() const { return currentThreshold_.Get(); }
  const std::vector<engine::Ref<PiggyBankThreshold>>& thresholds() const { return thresholds_; }
  float activeBoost() const { return _activeBoost; }
  bool breaking() const { return _breaking; }
  bool requested() const { return _requested; }

  void Open();
  void Close();
  void AddGemToPiggyBank(int amount);
  void OnLoseButton();
  void OnBreak();  // the piggy bank offer's grant; ignored while a break runs
  void SetFillBar(float amount, bool animate);
  void SetDescriptionLabel();
  void Icon();
  void ScaleUpDown();

  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;

  void Awake() override;

 private:
  engine::Routine LoadGems();
  engine::Routine AnimateBreak();
  engine::Routine ShowIconNextFrame();
  void UpdateTexts();
  engine::GameObject* IconContainer() const;
  engine::GameObject* Panel() const;

  std::vector<engine::Ref<PiggyBankThreshold>> thresholds_;  // one per usable mark, in bar order
  engine::Ref<PiggyBankThreshold> currentThreshold_;
  float _activeBoost = 1;
  bool _breaking = false;
  bool _requested = false;
};

}  // namespace menu
