/*
 * Assembles the player and the patrol from layout values. BuildPatrol first secures an equipped
 * weapon, then adds the path, manager, dolly and mover to one object and wires them to each other.
 * Guardians and weapons are not built here: the manager and the equipped record receive templates,
 * functions that fill an empty object whenever a copy is made. The static equipped weapon record
 * is the state shared between the weapon template and EnsureEquippedWeapon.
 */
#include "battle/patrol_builder.h"

#include <algorithm>
#include <string>

#include "battle/dolly_manager.h"
#include "battle/equipped_weapon.h"
#include "battle/fellow_guardian.h"
#include "battle/guardian_animator.h"
#include "battle/passive_effect.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "battle/player_guardian.h"
#include "battle/weapon.h"
#include "battle/weapon_hit_trigger.h"
#include "battle/weapon_skill.h"
#include "battle/weapon_store_data_list.h"
#include "engine/anim/animator.h"
#include "engine/anim/renderer.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/path/smooth_path.h"
#include "engine/physics/capsule_collider.h"
#include "engine/storage/assets.h"
#include "framework/saving/equipped_weapon_saver.h"

namespace battle {

namespace {

constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";

// The point becomes a child of the parent but is placed with SetPosition rather than
// SetLocalPosition, so the layout's coordinates are not offsets from the patrol.
engine::GameObject& Point(engine::GameObject& parent, const char* name, engine::Vector3 at) {
  engine::GameObject& p = parent.CreateChild(name);
  p.transform().SetPosition(at);
  return p;
}

// The guardian's model: an animator whose parameters are the animation types, in order.
void AddModel(engine::GameObject& guardian, const char* mesh) {
  engine::GameObject& model = guardian.CreateChild("Model");
  model.AddComponent<engine::MeshRenderer>()->mesh = mesh;
  auto* animator = model.AddComponent<engine::Animator>();
  using Type = engine::AnimatorControllerParameterType;
  animator->AddParameter("Idle", Type::Trigger);
  animator->AddParameter("Run", Type::Trigger);
  animator->AddParameter("Mirror", Type::Bool);
  animator->AddParameter("Win", Type::Trigger);
  animator->AddParameter("Lose", Type::Trigger);
  // Each of these states is entered through the trigger of the same name, so a name must match its
  // parameter exactly. Mirror is a plain switch and has no state of its own.
  for (const char* state : {"Idle", "Run", "Win", "Lose"}) {
    // The names are wrapped in std::string because comparing two const char* values would compare
    // addresses, not text. The flag comes out true for Idle and Run and false for Win and Lose.
    animator->AddState(state, engine::AnimationClip{state, 1.f, std::string(state) != "Win" && std::string(state) != "Lose", {}});
    animator->AddTransition({"", state, {{engine::AnimatorConditionMode::If, state, 0}}, false, 1});
  }
  animator->SetDefaultState("Run");
}

// The offset is local, so the holder keeps its place on the guardian wherever the guardian is
// carried.
engine::GameObject& AddWeaponHolder(engine::GameObject& guardian, const PatrolLayout& camp) {
  engine::GameObject& holder = guardian.CreateChild("WeaponHolder");
  holder.transform().SetLocalPosition(camp.guardians.weaponHolder);
  return holder;
}

battle::Weapon::Color32 ToColor32(const std::array<std::uint8_t, 4>& c) { return {c[0], c[1], c[2], c[3]}; }

}  // namespace

engine::Prefab HeroTemplate(const PatrolLayout& camp) {
  // The layout is captured by value: the template is stored and run later, when the caller's
  // layout may already be gone.
  return [camp](engine::GameObject& o) {
    o.SetName("Hero");
    auto* hero = o.AddComponent<battle::PlayerGuardian>();
    hero->_baseScale = camp.guardians.heroBaseScale;
    o.AddComponent<battle::GuardianAnimator>();
    AddModel(o, "guardian_hero");
    hero->weaponHolder = &AddWeaponHolder(o, camp);
  };
}

engine::Prefab FellowTemplate(const PatrolLayout& camp) {
  return [camp](engine::GameObject& o) {
    o.SetName("Fellow");
    auto* fellow = o.AddComponent<battle::FellowGuardian>();
    fellow->damageMultiplierList = camp.guardians.damageMultiplierList;
    o.AddComponent<battle::GuardianAnimator>();
    AddModel(o, "guardian_fellow");
    fellow->weaponHolder = &AddWeaponHolder(o, camp);
  };
}

engine::Prefab WeaponTemplate(const PatrolLayout& camp) {
  return [camp](engine::GameObject& o) {
    o.SetName("Weapon");
    auto* weapon = o.AddComponent<battle::Weapon>();
    weapon->damageColor = ToColor32(camp.weapon.damageColor);
    weapon->critDamageColor = ToColor32(camp.weapon.critDamageColor);
    weapon->LevelScale = camp.weapon.levelScale;
    o.AddComponent<engine::MeshRenderer>()->mesh = "weapon";

    // Across the path, so it reaches enemies on both sides whichever way the guardian faces.
    engine::GameObject& hit = o.CreateChild("Hit");
    auto* capsule = hit.AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->direction = engine::CapsuleDirection::X;
    capsule->radius = camp.weapon.hitRadius;
    // A capsule's height includes its two round ends, so it can't be less than twice the radius.
    // The default 3.2 with radius 0.5 stays 3.2; a radius of 2 would raise it to 4.
    capsule->height = std::max(camp.weapon.hitLength, 2 * camp.weapon.hitRadius);
    hit.AddComponent<battle::WeaponHitTrigger>();

    engine::GameObject& tip = o.CreateChild("Trail");
    // Half the hit length along X puts the trail at one end of the capsule, 1.6 units out with the
    // default length of 3.2.
    tip.transform().SetLocalPosition({camp.weapon.hitLength / 2, 0, 0});
    tip.AddComponent<engine::TrailRenderer>()->time = weapon->TrailTime;

    // The equipped weapon's skill (fire, freeze, poison, shock) rides on every copy.
    if (auto& d = battle::EquippedWeapon::EquipedWeaponData) battle::AddWeaponSkill(o, d->Skill);
  };
}

void EnsureEquippedWeapon(engine::Engine& engine, const PatrolLayout& camp) {
  // This is a reference to the shared static pointer, so assigning to it below is what equips the
  // weapon.
  std::shared_ptr<battle::WeaponInGameStatData>& equipped = battle::EquippedWeapon::EquipedWeaponData;
  if (!equipped) {
    std::shared_ptr<battle::WeaponStoreDataList> list = engine.assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset);
    if (list && !list->WeaponInGameStatDataList.empty()) {
      // The stored equipped weapon by name, else the layout's default entry.
      const int count = static_cast<int>(list->WeaponInGameStatDataList.size());
      // The clamp keeps an authored index inside the list: with 5 entries, 7 becomes 4 and -1
      // becomes 0. The list isn't empty here, so count - 1 is never negative.
      int index = std::clamp(camp.weapon.defaultWeapon, 0, count - 1);
      const std::string stored = framework::EquippedWeaponSaver::Load();
      // The two lists are parallel: entry i of the store data names the weapon whose stats are
      // entry i of the other. The loop ends with the shorter list and skips null entries. If two
      // entries share the stored name, the later one wins; if none matches, the default index
      // stays.
      for (int i = 0; i < count && i < static_cast<int>(list->WeaponStoreDatas.size()); ++i)
        if (list->WeaponStoreDatas[static_cast<std::size_t>(i)] &&
            list->WeaponStoreDatas[static_cast<std::size_t>(i)]->weaponName == stored)
          index = i;
      equipped = list->WeaponInGameStatDataList[static_cast<std::size_t>(index)];
    }
    if (!equipped) {
      engine::log::Error(std::string("level: no weapon list '") + kWeaponListAsset + "'; a plain weapon stands in");
      equipped = std::make_shared<battle::WeaponInGameStatData>();
      equipped->WeaponLevelData = {{10, 2, {}}};
    }
  }
  // A template that is already set stays as it is, along with the values it captured; a new camp
  // layout doesn't replace it.
  if (!equipped->WeaponTemplate) equipped->WeaponTemplate = WeaponTemplate(camp);
}

void BuildPlayer(engine::Scene& scene, PatrolObjects& out) {
  engine::GameObject& player = scene.CreateObject("Player");
  player.AddComponent<battle::Player>();
  out.player = &player;
}

void BuildPatrol(engine::Scene& scene, const PatrolLayout& camp, PatrolObjects& out) {
  // This comes first so that a weapon record with its template exists before any patrol component
  // that may create guardians.
  EnsureEquippedWeapon(scene.engine(), camp);

  engine::GameObject& patrol = scene.CreateObject("Patrol");
  auto* path = patrol.AddComponent<engine::SmoothPath>();
  path->m_Looped = true;
  path->SetWaypoints(camp.waypoints);

  // All three components are added before any is wired, because the manager and the mover point at
  // each other.
  auto* manager = patrol.AddComponent<battle::PatrolManager>();
  auto* dolly = patrol.AddComponent<battle::DollyManager>();
  auto* movement = patrol.AddComponent<battle::PatrolMovement>();

  dolly->dollyPath = path;
  dolly->patrolManager = manager;

  movement->patrolManager = manager;
  movement->rotateTurnEnum = camp.movement.rotateTurn;
  movement->tapIncrease = camp.movement.tapIncrease;
  movement->speedIndicator = camp.movement.speedIndicator;
  movement->speedAccelerationDecrease = camp.movement.speedAccelerationDecrease;
  movement->guardSpeedIncrementalRange = camp.movement.guardSpeedIncrementalRange;
  movement->guardSpeed = camp.movement.guardSpeed;
  movement->speedCurve = camp.movement.speedCurve;
  movement->changeCurve = camp.movement.changeCurve;
  movement->mergeCurve = camp.movement.mergeCurve;

  manager->patrolMovement = movement;
  // Only the recipes are handed over; the manager instantiates them when it puts a guardian on a
  // cart or sends a new fellow walking.
  manager->guardianTemplate = HeroTemplate(camp);
  manager->guardianFellowTemplate = FellowTemplate(camp);
  manager->spawnPoint = &Point(patrol, "SpawnPoint", camp.spawnPoint);
  manager->walkingPoint = &Point(patrol, "WalkingPoint", camp.walkingPoint);
  manager->pitStop = &Point(patrol, "PitStop", camp.pitStop);
  manager->pitStopDistance = camp.patrol.pitStopDistance;
  manager->addingDuration = camp.patrol.addingDuration;
  manager->jumpDuration = camp.patrol.jumpDuration;
  manager->patrolCapacity = camp.patrol.patrolCapacity;
  manager->trailRendererColors = camp.patrol.trailRendererColors;

  out.patrol = &patrol;
}

}  // namespace battle
