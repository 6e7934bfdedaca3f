/*
 * Narrows the model reference to its first child at start, turned to face forward, and scales the
 * spike by the hit curve.
 */
#include "battle/chestnut_boss_enemy.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace battle {

void ChestnutBossEnemy::Start() {
  BaseEnemy::Start();
  engine::GameObject* model = modelTemplate.Get();
  if (model && model->transform().childCount() > 0) {
    engine::Transform* first = model->transform().GetChild(0);
    first->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), engine::Vector3::up()));
    modelTemplate = &first->gameObject();
  }
}

void ChestnutBossEnemy::HitAnimation(float t, float max) {
  engine::GameObject* s = spike.Get();
  if (!s) return;
  // A max of 0 or less gives 0 instead of a division; t 0.5 with max 2 samples the curve at 0.25.
  float p = max > 0 ? std::clamp(t / max, 0.f, 1.f) : 0.f;
  float v = std::clamp(hitAnimationCurve.Evaluate(p), 0.f, 1.f);
  s->transform().SetLocalScale(engine::Vector3::one() * v);
}

}  // namespace battle
