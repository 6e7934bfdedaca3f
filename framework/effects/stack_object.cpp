/*
 * Animates and destroys one stacked object, with model choosing what is scaled.
 */
#include "framework/effects/stack_object.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace framework {

engine::Transform& StackObject::model() {
  engine::GameObject* m = modelHolder.Get();
  return m ? m->transform() : transform();
}

void StackObject::CollectAnimation(float delay) {
  engine::Transform& t = model();
  // The sequence targets the model's object, so the handler can find and kill it through model
  // before a removal.
  engine::MakeSequence(gameObject())
      .Append(engine::Scale(t, 1.5f, 0.15f).SetEase(engine::Ease::InQuart))
      .Append(engine::Scale(t, 1.f, 0.15f).SetEase(engine::Ease::OutQuart))
      .SetDelay(delay)
      .SetTarget(t.gameObject());
}

void StackObject::Pop() { engine().Destroy(&gameObject()); }

}  // namespace framework
