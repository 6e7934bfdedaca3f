/*
 * Turns each enemy kind in the settings into a builder that assembles an enemy on an empty object.
 * The constructor makes one set of status materials for all kinds and one body material per kind,
 * and each builder holds what it needs by shared pointer, so it stays usable without the settings
 * or the catalog. Template looks a builder up by kind name; calling it runs Build, which adds the
 * role's component, the controller and the model, then fills in the fields common to all enemies.
 */
#include "battle/enemy_catalog.h"

#include "battle/base_enemy.h"
#include "battle/chestnut_boss_enemy.h"
#include "battle/fence_boss_enemy.h"
#include "battle/fence_trapper.h"
#include "battle/generic_enemy.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"

namespace battle {

namespace {
engine::MaterialPtr Tinted(const char* name, engine::Color c) {
  auto m = std::make_shared<engine::Material>(name, "Enemy");
  m->SetColor(BaseEnemy::BaseColor, c);
  m->SetFloat(BaseEnemy::LerpValue, 0);
  m->SetFloat(BaseEnemy::Dissolve, 0);
  return m;
}

// The fence boss's trap: a ball that flies to a fence, then a strike zone on it.
void BuildTrap(engine::GameObject& o, float scale) {
  auto* trap = o.AddComponent<FenceTrapper>();
  auto* zone = o.AddComponent<engine::SphereCollider>();
  zone->isTrigger = true;
  // Scaled by hand because the trap is an object of its own and gets the boss's size only through
  // this argument: scale 2 gives a radius of 3.2.
  zone->radius = 1.6f * scale;
  // Off at first, as is the particle object below, so the zone is not live while the ball is still
  // flying.
  zone->SetEnabled(false);
  trap->DamageTrigger = zone;
  engine::GameObject& ball = o.CreateChild("Ball");
  auto* ballRenderer = ball.AddComponent<engine::MeshRenderer>();
  ballRenderer->mesh = "trap_ball";
  trap->ball = &ball;
  engine::GameObject& fx = o.CreateChild("DamageParticle");
  auto* ps = fx.AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = true;
  fx.SetActive(false);
  trap->damageParticle = ps;
}
}  // namespace

// One set serves the enemies of every kind, so changing a property on one of these materials
// directly would show on all enemies wearing it.
std::shared_ptr<const EnemySharedMaterials> EnemySharedMaterials::Make() {
  auto m = std::make_shared<EnemySharedMaterials>();
  m->Flash = Tinted("EnemyFlash", engine::Color::white());
  m->Death = Tinted("EnemyDeath", engine::Color::white());
  // Replaces the 0 that Tinted sets; otherwise this material would match the flash one in all but
  // name.
  m->Death->SetFloat(BaseEnemy::LerpValue, 1);
  m->Poison = Tinted("EnemyPoison", {0.45f, 0.9f, 0.2f, 1});
  m->Shock = Tinted("EnemyShock", {1, 0.95f, 0.3f, 1});
  m->Fire = Tinted("EnemyFire", {1, 0.45f, 0.1f, 1});
  m->Freeze = Tinted("EnemyFreeze", {0.45f, 0.85f, 1, 1});
  m->Stun = Tinted("EnemyStun", {0.7f, 0.5f, 1, 1});
  return m;
}

EnemyCatalog::EnemyCatalog(const BattleSettings& settings) {
  auto shared = EnemySharedMaterials::Make();
  for (const auto& [name, kind] : settings.EnemyKinds) {
    // A copy, because the builder may run long after the settings passed in here are gone.
    auto k = std::make_shared<const EnemyKindSettings>(kind);
    engine::MaterialPtr body = Tinted(("Enemy" + name).c_str(), kind.Color);
    templates_[name] = [k, body, shared](engine::GameObject& o) { Build(o, *k, body, *shared); };
  }
}

// An unknown kind gives an empty Prefab, so the caller has to test the result before calling it.
engine::Prefab EnemyCatalog::Template(const std::string& kind) const {
  auto it = templates_.find(kind);
  return it == templates_.end() ? engine::Prefab{} : it->second;
}

void EnemyCatalog::Build(engine::GameObject& o, const EnemyKindSettings& kind, engine::MaterialPtr body,
                         const EnemySharedMaterials& shared) {
  o.transform().SetLocalScale(engine::Vector3::one() * kind.Scale);
  BaseEnemy* enemy = nullptr;
  // Each role must set enemy, which is dereferenced further down; a new EnemyKindRole needs its
  // own case here.
  switch (kind.Role) {
    case EnemyKindRole::Ordinary: enemy = o.AddComponent<GenericEnemy>(); break;
    case EnemyKindRole::ChestnutBoss: enemy = o.AddComponent<ChestnutBossEnemy>(); break;
    case EnemyKindRole::FenceBoss: {
      auto* boss = o.AddComponent<FenceBossEnemy>();
      boss->effectTimer.Timer = kind.EffectStart;
      boss->effectResetCooldown = kind.EffectResetCooldown;
      boss->attackSpawnCount = kind.AttackSpawnCount;
      float scale = kind.Scale;
      // Captures the float alone, so the trap's builder does not depend on kind still being alive
      // when the boss throws a trap.
      boss->fenceTrapperTemplate = [scale](engine::GameObject& t) { BuildTrap(t, scale); };
      enemy = boss;
      break;
    }
  }
  auto* controller = o.AddComponent<engine::CharacterController>();
  controller->radius = kind.Radius;
  controller->height = kind.Height;
  // Half the height puts the controller's foot at the object's origin: height 2 gives centre 1 and
  // a span from 0 to 2.
  controller->center = {0, kind.Height / 2, 0};

  engine::GameObject& model = o.CreateChild("Model");
  engine::GameObject* bodyObject = &model;
  // ChestnutBossEnemy::Start takes the model's first child as its model, so the body needs a level
  // of its own. Without it that first child would be the spike.
  if (kind.Role == EnemyKindRole::ChestnutBoss) bodyObject = &model.CreateChild("Body");
  auto* renderer = bodyObject->AddComponent<engine::MeshRenderer>();
  renderer->mesh = kind.Mesh;
  renderer->SetSharedMaterial(body);
  if (kind.Role == EnemyKindRole::ChestnutBoss) {
    engine::GameObject& spike = bodyObject->CreateChild("Spike");
    // On the front of the body, a little above the middle: height 2 and radius 0.5 give (0, 1.2,
    // 0.5).
    spike.transform().SetLocalPosition({0, kind.Height * 0.6f, kind.Radius});
    // Zero size keeps the spike unseen until HitAnimation scales it up during a strike.
    spike.transform().SetLocalScale(engine::Vector3::zero());
    auto* spikeRenderer = spike.AddComponent<engine::MeshRenderer>();
    spikeRenderer->mesh = "spike";
    spikeRenderer->SetSharedMaterial(body);
    static_cast<ChestnutBossEnemy*>(enemy)->spike = &spike;
  }

  enemy->modelTemplate = &model;
  // The tag is the mesh name, not the kind's name, so kinds that use the same mesh also share a
  // tag.
  enemy->Tag = kind.Mesh;
  enemy->modelExtents = kind.Extents;
  enemy->endPosition = kind.EndPosition;
  enemy->hitAnimationCurve = kind.HitCurve;
  enemy->FlashedMat = shared.Flash;
  enemy->deathMat = shared.Death;
  enemy->_allMaterials = {shared.Poison, shared.Shock, shared.Fire, shared.Freeze, shared.Stun};
}

}  // namespace battle
