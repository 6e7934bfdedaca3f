#pragma once
// The revealing steps: the cards come up one per tap over a large chest image. The first
// card shows without a tap; the tap after the last card ends the step. A tap while a card
// is still on its way up is ignored, so every card shows exactly once.
//
// The large chest's shake and jump follow game time; everything else runs on real time.
#include <memory>

#include "battle/weapon_store_data.h"
#include "engine/core/event.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/opened_card_panel.h"

namespace shared_ui {

class ChestSeqOpenCards : public ChestSequence {
 public:
  static constexpr float kRevealDelay = 0.2f;  // real seconds from the tap to the card
  static constexpr float kJumpPower = 60;

  engine::Ref<engine::ui::RectTransform> chestTf;
  engine::Ref<OpenedCardPanel> openedCardPanel;
  engine::Ref<engine::ui::Text> cardLeftCount;
  engine::Ref<engine::ui::RectTransform> cardSpawnPoint;
  float cardAnimationDuration = 0.4f;
  engine::AnimationCurve cardScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float shakeStrength = 20;
  int shakeVibrato = 10;
  engine::Vector3 chestInitialPosition{};
  engine::Vector3 chestInitialRotation{};

  int OpenCardCount() const { return openCardCount_; }
  bool RevealPending() const { return revealPending_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OpenPanel() override;
  // One tap.
  virtual void ShowCard();

 protected:
  engine::Routine Guide() override;
  // How many cards this step reveals.
  virtual int RevealCount() const;
  virtual bool PlaysHaptic() const { return true; }
  void ListenForTaps();

  int openCardCount_ = 0;

 private:
  engine::Routine RevealLater();

  bool revealPending_ = false;
  engine::Vector3 cardScale_{1, 1, 1};
  engine::EventToken tapToken_ = 0;
};

// The tutorial's chest: one card of three blueprints of its weapon (not credited), with
// taps taken only from two seconds after the step appears.
class ChestSeqFTUEOpenCards : public ChestSeqOpenCards {
 public:
  static constexpr float kTapDelay = 2;  // real seconds
  static constexpr int kCardCount = 3;

  std::shared_ptr<battle::WeaponStoreData> weaponStoreData;

  void OnEnable() override;

 protected:
  engine::Routine Guide() override;
  int RevealCount() const override;
  bool PlaysHaptic() const override { return false; }

 private:
  engine::Routine ListenLater();
};

}  // namespace shared_ui
