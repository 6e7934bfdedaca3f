#pragma once
// One fence segment of the camp. It stops the enemies that reach it (they strike it from
// there), counts them and shows the pressure as a colour shift, and shakes when struck. It
// hosts the fire wall that the fire-wall skill lights.
#include "engine/anim/material.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace battle {

class FireWall;

class Fence : public engine::Component {
 public:
  static constexpr const char* Lerp = "_Lerp";

  engine::Ref<engine::Renderer> renderer;  // the visible mesh (scene)
  float val = 0;                           // the displayed pressure
  engine::Ref<engine::ParticleSystem> particle;
  engine::Quaternion BaseRotation;  // the mesh's local rotation at start
  int EnemyCount = 0;
  int MaxEnemy = 5;
  float MaxColorRate = 0.56f;
  float HitDuration = 0.7f;
  bool CanTakeHit = false;
  engine::Event<> OnFenceExit;  // raised by an enemy standing here when it is removed

  engine::Renderer* Renderer() const { return renderer.Get(); }
  engine::Collider* Collider();
  // The fire wall below the fence (inactive ones included), found once; null when none.
  battle::FireWall* FireWall();

  void GetHit();
  void Unsubscribe();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<engine::Collider> _collider;
  engine::Ref<battle::FireWall> _fireWall;
  engine::MaterialPtr material_;  // the mesh's own material, written each frame
  engine::EventToken exitToken_ = 0;
};

}  // namespace battle
