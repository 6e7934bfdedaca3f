#pragma once
// A coin-priced button of the level screen: its price grows after every purchase by a step
// that itself grows (purchase k costs base + step * k * (k + 1) / 2), it lights up while the
// level's coins cover the price and the patrol allows the action, and it slides between its
// shown and hidden places with the merge row.
#include <functional>

#include "battle_ui/button_handler.h"
#include "battle_ui/incremental_stat.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace battle_ui {

class IncrementalButtonBase : public ButtonHandler {
 public:
  static constexpr float kPunch = 0.2f;
  static constexpr float kPunchDuration = 0.2f;

  // ---- scene fields
  engine::Vector3 StartPoint;  // shown (local position)
  engine::Vector3 EndPoint;    // hidden
  engine::Ref<engine::ui::Text> priceText;

  const battle_ui::IncrementalStat& IncrementalStat() const { return stat_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Clickable (DisableOverlay) or not (EnableOverlay), from the coins and the patrol.
  virtual void ButtonState() = 0;
  // Slides to the shown / hidden place in (fraction of the way left) x duration; with
  // isAnimate false it jumps there and onComplete runs at once.
  virtual void SetOpenedPosition(bool isAnimate, float duration, engine::Ease ease,
                                 std::function<void()> onComplete = nullptr);
  virtual void SetClosedPosition(bool isAnimate, float duration, engine::Ease ease,
                                 std::function<void()> onComplete = nullptr);
  // Once per level: price = base price, index + 1, step from the stat.
  virtual void Init(const battle_ui::IncrementalStat& stat);
  // After a purchase: the step grows, the price grows by it, index + 1.
  virtual void UpdatePrice();

 protected:
  void SetPriceText();
  // The punch that marks a button becoming clickable (add and income buttons), then clickable.
  void PunchAndEnable(const char* tweenId);
  void CompletePunchAndDisable(const char* tweenId);

 private:
  void Slide(engine::Vector3 from, engine::Vector3 to, bool isAnimate, float duration, engine::Ease ease,
             bool linkToObject, std::function<void()> onComplete);

  battle_ui::IncrementalStat stat_;
  engine::EventToken moneyToken_ = 0;
  bool moneySubscribed_ = false;
  engine::ui::ListenerId clickListener_ = 0;
  engine::Ref<engine::ui::Button> clickButton_;
};

}  // namespace battle_ui
