/*
 * Counts the enemies held at a fence, shows the count as a material value and shakes the mesh when
 * struck. Entering the trigger links an enemy to the fence and raises the count; leaving it, or a
 * raised OnFenceExit, lowers it. Update clamps the count and eases the displayed value towards it.
 */
#include "battle/fence.h"

#include <algorithm>

#include "battle/i_enemy.h"
#include "battle/skills/fire_wall.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/useful_functions.h"

namespace battle {

namespace {
IEnemy* EnemyOf(engine::Collider& other) { return other.gameObject().GetComponent<IEnemy>(); }
}  // namespace

engine::Collider* Fence::Collider() {
  if (!_collider) _collider = GetComponent<engine::Collider>();
  return _collider.Get();
}

battle::FireWall* Fence::FireWall() {
  if (!_fireWall) _fireWall = GetComponentInChildren<battle::FireWall>(true);
  return _fireWall.Get();
}

// The token is kept so that OnDisable can remove this same subscription.
void Fence::OnEnable() { exitToken_ = OnFenceExit.Subscribe([this] { Unsubscribe(); }); }
void Fence::OnDisable() { OnFenceExit.Unsubscribe(exitToken_); }

void Fence::Start() {
  if (!particle) particle = GetComponentInChildren<engine::ParticleSystem>(true);
  CanTakeHit = true;
  if (battle::FireWall* wall = FireWall()) wall->Fence = this;
  if (engine::Renderer* r = renderer.Get()) {
    // The restore of the camp turns the mesh back to this rotation, so it is taken before any
    // strike or collapse moves the mesh.
    BaseRotation = r->transform().localRotation();
    material_ = r->material();
  }
}

void Fence::Update() {
  // The clamp is written back to the stored count, so later exits count down from the maximum and
  // not from the excess.
  EnemyCount = std::clamp(EnemyCount, 0, MaxEnemy);
  float target = framework::UsefulFunctions::Map(static_cast<float>(EnemyCount), 0, static_cast<float>(MaxEnemy), 0,
                                                 MaxColorRate);
  // Closes part of the gap each frame: at 60 frames a second the share is 2/60, a thirtieth. The
  // cap at 1 keeps a frame longer than half a second from overshooting the target.
  val += (target - val) * std::clamp(2 * engine().time().deltaTime, 0.f, 1.f);
  if (material_) material_->SetFloat(Lerp, val);
}

void Fence::OnTriggerEnter(engine::Collider& other) {
  IEnemy* enemy = EnemyOf(other);
  // An enemy already held by a fence is not counted again, so touching two neighbouring fences
  // adds it to the first one only.
  if (!enemy || enemy->Fence()) return;
  enemy->SetOnTheFence(true);
  enemy->SetFence(this);
  EnemyCount += 1;
}

void Fence::OnTriggerExit(engine::Collider& other) {
  IEnemy* enemy = EnemyOf(other);
  if (!enemy) return;
  battle::Fence* at = enemy->Fence();
  // Only the fence that holds the enemy may release it; leaving a neighbour's trigger changes
  // neither count nor link.
  if (!at || at->InstanceId() != InstanceId()) return;
  EnemyCount -= 1;
  enemy->SetOnTheFence(false);
  enemy->SetFence(nullptr);
}

void Fence::Unsubscribe() { EnemyCount -= 1; }

void Fence::GetHit() {
  if (!CanTakeHit) return;
  if (engine::Renderer* r = renderer.Get()) {
    auto& tweens = engine::TweenSystem::Of(engine());
    // Finishes a running shake first, so that a quick second strike does not start from a tilted
    // mesh.
    tweens.CompleteTweensOf(r->transform());
    engine::PunchRotation(r->transform(), {0, 0, 30}, HitDuration, 15, 1).SetLink(gameObject());
  }
  if (engine::ParticleSystem* p = particle.Get()) p->Play();
}

}  // namespace battle
