/*
 * Plays an icon's flight each time it is enabled, with the spin and the move sharing one duration,
 * and undoes it when disabled.
 */
#include "framework/economy/money_icon_animations.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/economy/currency_ui.h"

namespace framework {

void MoneyIconAnimations::OnEnable() {
  engine::Transform& t = transform();
  startPos = t.position();
  float duration = 1.5f;
  if (auto* counter = gameObject().GetComponentInParent<CurrencyUI>()) duration = counter->moneyAnimationDuration;
  float degrees = static_cast<float>(engine().random().Range(180, 720));
  engine::LocalRotate(t, {0, 0, degrees}, duration, engine::RotateMode::LocalAxisAdd).SetEase(engine::Ease::InExpo);
  engine::GameObject* to = target.Get();
  // Without a target the icon moves to where it already is, so onComplete still comes after the
  // full duration.
  engine::Vector3 end = to ? to->transform().position() : startPos;
  engine::Ref<MoneyIconAnimations> self(this);
  engine::Move(t, end, duration).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) self->onComplete.Invoke();
  });
}

void MoneyIconAnimations::OnDisable() {
  // Tweens are stopped first, or they could move the icon away again after the reset.
  engine::KillTweens(transform());
  transform().SetPosition(startPos);
}

}  // namespace framework
