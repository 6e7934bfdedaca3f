/*
 * Gives the coin-priced buttons their price growth, click and coin listeners, punch and slide.
 * Init must run before the first purchase to set the base price and step. While the button is
 * enabled, each coin change reaches the derived ButtonState, which decides whether it lights up.
 */
#include "battle_ui/incremental_button_base.h"

#include "engine/tween/tweens.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"
#include "framework/extensions/useful_functions.h"

namespace battle_ui {

void IncrementalButtonBase::Start() { SetPriceText(); }

void IncrementalButtonBase::OnEnable() {
  moneyToken_ = framework::GameEconomy::OnInGameMoneyUpdate.Subscribe([this] { ButtonState(); });
  moneySubscribed_ = true;
  if (engine::ui::Button* b = B()) {
    // The button is kept so that OnDisable removes the listener from the very one it was added to.
    clickButton_ = b;
    clickListener_ = b->onClick.AddListener([this] { ClickFunc(); });
  }
}

void IncrementalButtonBase::OnDisable() {
  if (moneySubscribed_) framework::GameEconomy::OnInGameMoneyUpdate.Unsubscribe(moneyToken_);
  moneySubscribed_ = false;
  if (engine::ui::Button* b = clickButton_.Get()) b->onClick.RemoveListener(clickListener_);
  clickButton_.Reset();
}

void IncrementalButtonBase::Init(const battle_ui::IncrementalStat& stat) {
  stat_ = stat;
  SetCurrentPrice(stat.BasePrice);
  // Counts up from the present index instead of setting it, so a second Init would shift the
  // index.
  SetCurrentIndex(CurrentIndex() + 1);
  SetIncreaseAmount(stat.IncreaseAmount);
  SetPriceText();
}

void IncrementalButtonBase::UpdatePrice() {
  // The step grows before it is added. With base 25 and step 20 the increases are 20, 40 and 60,
  // so the price runs 25, 45, 85, 145.
  SetLastIncrease(LastIncrease() + IncreaseAmount());
  SetCurrentPrice(CurrentPrice() + LastIncrease());
  SetCurrentIndex(CurrentIndex() + 1);
  SetPriceText();
}

void IncrementalButtonBase::SetPriceText() {
  if (priceText) priceText->SetText(framework::MoneyFormatter::FormatMoney(CurrentPrice(), ""));
}

void IncrementalButtonBase::PunchAndEnable(const char* tweenId) {
  engine::ui::Button* b = B();
  // Only a button that was not clickable punches; otherwise every coin change would replay it.
  if (b && !b->interactable()) {
    engine::CompleteTweens(transform());  // a slide in progress jumps to its end
    engine::Transform* t = &transform();
    engine::PunchScale(transform(), engine::Vector3{kPunch, kPunch, kPunch}, kPunchDuration, 10, 1)
        .SetId(tweenId)
        .SetLink(gameObject())
        .OnComplete([t] { t->SetLocalScale(engine::Vector3{1, 1, 1}); });
  }
  ButtonClickable();
}

void IncrementalButtonBase::CompletePunchAndDisable(const char* tweenId) {
  // Completing the punch, not killing it, lets its callback put the scale back to 1.
  engine::TweenSystem::Of(engine()).Complete(tweenId);
  ButtonNotClickable();
}

void IncrementalButtonBase::SetOpenedPosition(bool isAnimate, float duration, engine::Ease ease,
                                              std::function<void()> onComplete) {
  Slide(StartPoint, EndPoint, isAnimate, duration, ease, false, std::move(onComplete));
}

void IncrementalButtonBase::SetClosedPosition(bool isAnimate, float duration, engine::Ease ease,
                                              std::function<void()> onComplete) {
  Slide(EndPoint, StartPoint, isAnimate, duration, ease, true, std::move(onComplete));
}

void IncrementalButtonBase::Slide(engine::Vector3 to, engine::Vector3 away, bool isAnimate, float duration,
                                  engine::Ease ease, bool linkToObject, std::function<void()> onComplete) {
  // An earlier slide stops where it stands, and the share is measured from there.
  engine::KillTweens(transform());
  // Share of the way still to go: 0 at the target, 1 at the other end.
  const float t = framework::UsefulFunctions::VectorInverseLerp(to, away, transform().localPosition());
  // Half-way there with a duration of 0.5 s, the move takes 0.25 s. At the target it takes no time
  // but still completes, so onComplete runs.
  engine::Tween tween = engine::LocalMove(transform(), to, t * duration).SetEase(ease);
  if (linkToObject) tween.SetLink(gameObject());
  if (onComplete) tween.OnComplete(std::move(onComplete));
  // Comes last so that onComplete is already attached when the jump completes the tween.
  if (!isAnimate) tween.Complete();
}

}  // namespace battle_ui
