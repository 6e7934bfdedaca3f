#pragma once
// Base of the level screen's buttons: the clickable control, the price state of the
// coin-priced buttons, the press haptic and the clickable / not-clickable looks.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace battle_ui {

class ButtonHandler : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _button;  // scene; found once among the children when empty

  // The control (null only when the object has none at all).
  engine::ui::Button* B();

  int CurrentPrice() const { return currentPrice_; }
  void SetCurrentPrice(int v) { currentPrice_ = v; }
  int CurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int v) { currentIndex_ = v; }
  int IncreaseAmount() const { return increaseAmount_; }
  void SetIncreaseAmount(int v) { increaseAmount_ = v; }
  int LastPrice() const { return lastPrice_; }
  void SetLastPrice(int v) { lastPrice_ = v; }
  int LastIncrease() const { return lastIncrease_; }
  void SetLastIncrease(int v) { lastIncrease_ = v; }

  void Start() override {}
  // A Warning haptic on a control that is not interactable, a Selection haptic otherwise.
  virtual void ButtonClickAnimation();
  virtual void ButtonNotClickable();
  virtual void ButtonClickable();
  // The base press reaction: the click animation.
  virtual void ClickFunc();
  virtual void EnableOverlay();   // not clickable
  virtual void DisableOverlay();  // clickable

 private:
  int currentPrice_ = 0;
  int currentIndex_ = 0;
  int increaseAmount_ = 0;
  int lastPrice_ = 0;
  int lastIncrease_ = 0;
};

}  // namespace battle_ui
