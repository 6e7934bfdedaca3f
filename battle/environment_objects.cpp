/*
 * Switches the camp between collapsed and standing by walking the tent, which is reached through
 * the player, and the fences gathered in Start. Collapsing turns colliders and hits off and tips
 * each fence mesh by a relative turn; restoring turns them on again and rotates to an absolute
 * target, the fence's base rotation. Both turns run on real time, so a slowed or stopped game
 * clock does not hold them up.
 */
#include "battle/environment_objects.h"

#include <cmath>

#include "battle/fence.h"
#include "battle/player.h"
#include "battle/tent.h"
#include "engine/anim/renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace battle {

namespace {

Tent* CampTent() {
  Player* player = Player::Instance();
  return player ? player->tent.Get() : nullptr;
}

void SetTentCollider(Tent& tent, bool on) {
  if (auto* c = tent.GetComponentInChildren<engine::Collider>(true)) c->SetEnabled(on);
}

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -90 stays -90 and
// becomes 270, while 450 becomes 90.
float PositiveDegrees(float d) {
  float r = std::fmod(d, 360.f);
  return r < 0 ? r + 360.f : r;
}

}  // namespace

void EnvironmentObjects::Start() {
  // Clearing first keeps a repeated Start from listing a fence twice; inactive fences are gathered
  // too.
  FenceList.clear();
  for (Fence* f : engine().FindObjectsOfType<Fence>(true)) FenceList.emplace_back(f);
}

void EnvironmentObjects::CollapseEnvironment() {
  if (Tent* tent = CampTent()) {
    tent->CrushTent();
    SetTentCollider(*tent, false);
  }
  for (auto& ref : FenceList) {
    Fence* fence = ref.Get();
    if (!fence) continue;
    if (engine::Collider* c = fence->Collider()) c->SetEnabled(false);
    engine::CompleteTweens(fence->transform());
    fence->CanTakeHit = false;
    if (engine::Renderer* r = fence->Renderer()) {
      // The turn is added about the mesh's own z axis, so fences with different yaw each fall
      // relative to their own facing.
      engine::LocalRotate(r->transform(), engine::Vector3{0, 0, -90}, kFallDuration, engine::RotateMode::LocalAxisAdd)
          .SetUpdate(engine::TimeStream::Real)
          .SetLink(gameObject());
    }
  }
}

void EnvironmentObjects::FixEnvironment() {
  if (Tent* tent = CampTent()) {
    tent->FixTent();
    SetTentCollider(*tent, true);
  }
  for (auto& ref : FenceList) {
    Fence* fence = ref.Get();
    if (!fence) continue;
    fence->EnemyCount = 0;
    if (engine::Collider* c = fence->Collider()) c->SetEnabled(true);
    engine::CompleteTweens(fence->transform());
    fence->CanTakeHit = true;
    if (engine::Renderer* r = fence->Renderer()) {
      engine::Vector3 base = fence->BaseRotation.EulerAngles();
      engine::LocalRotate(r->transform(),
                          engine::Vector3{PositiveDegrees(base.x), PositiveDegrees(base.y), PositiveDegrees(base.z)},
                          kFallDuration)
          .SetUpdate(engine::TimeStream::Real);
    }
  }
}

}  // namespace battle
