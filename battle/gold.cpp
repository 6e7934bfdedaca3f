/*
 * Takes a pickup through waiting, flight and payment. OnEnable records where it lies and its point
 * on the path, and Update compares that point with the player's until they are close, then flies
 * the pickup and pays at the end.
 */
#include "battle/gold.h"

#include "battle/item_drop.h"
#include "battle/patrol_movement.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "framework/economy/game_economy.h"

namespace battle {

engine::SpriteRenderer* Gold::SpriteRenderer() {
  if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
  return _spriteRenderer.Get();
}

void Gold::OnEnable() {
  pathPosition_ = PatrolMovement::GetNormalizedDistanceOnPath(transform().position());
  timer = 0;
  startPos = transform().position();
}

void Gold::Update() {
  if (collected_) return;
  if (PatrolMovement::GetNormalizedDistanceToPlayer(pathPosition_) < collectRange_) isPicked = true;
  if (!isPicked) return;
  timer += engine().time().deltaTime;
  // Read again each frame, so the flight follows a moving cart; without a cart the pickup stays at
  // its start and still pays.
  engine::Vector3 target = PlayerTf ? PlayerTf->transform().position() : startPos;
  float t = CollectDuration > 0 ? timer / CollectDuration : 1.f;
  transform().SetPosition(startPos + (target - startPos) * ItemDrop::CollectAnimationCurve.Evaluate(t));
  if (timer >= CollectDuration) {
    // Set before paying, so a further Update can't pay twice.
    collected_ = true;
    framework::GameEconomy::AdjustPlayerMoney(static_cast<int>(framework::GameEconomy::IncomeValue * value_), true);
    engine().Destroy(&gameObject());
  }
}

}  // namespace battle
