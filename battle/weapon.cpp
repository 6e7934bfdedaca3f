/*
 * Turns a guardian's level into a weapon's damage, size and trail colour, and trigger contacts
 * into hits. InitWeapon must come before SetLevel, since it fills the damage table and the start
 * offset that SetLevel reads. While enabled, the weapon listens to its trigger's event, and each
 * raised enemy goes through GiveDamage to a new roll from BaseDamage. SetTrailTime, ResetTrail and
 * OnDisable share keptTrailTime_, which holds the length to return to while the trail is cut to 0.
 */
#include "battle/weapon.h"

#include "battle/guardian.h"
#include "battle/patrol_manager.h"
#include "battle/player.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

WeaponHitTrigger* Weapon::HitTrigger() {
  if (!hitTrigger_) hitTrigger_ = GetComponentInChildren<WeaponHitTrigger>(true);
  return hitTrigger_.Get();
}

engine::TrailRenderer* Weapon::TrailRenderer() {
  if (!trail_) trail_ = GetComponentInChildren<engine::TrailRenderer>(true);
  return trail_.Get();
}

battle::Guardian* Weapon::Guardian() {
  if (!guardian_) guardian_ = GetComponentInParent<battle::Guardian>();
  return guardian_.Get();
}

// The powers are copied, so later changes to the record reach the weapon only through another
// call. Null data leaves the table empty, GetDamage then gives 0, and WeaponLevel keeps its former
// value.
void Weapon::InitWeapon(std::shared_ptr<WeaponInGameStatData> data) {
  weaponInGameStatData = std::move(data);
  WeaponLevelDamageList.clear();
  if (!weaponInGameStatData) return;
  for (const WeaponInGameLevel& l : weaponInGameStatData->WeaponLevelData) WeaponLevelDamageList.push_back(l.power);
  WeaponLevel = weaponInGameStatData->InGameStartLevel;
}

// With WeaponLevel 2, guardian level 3 asks for entry 5 of the damage table.
float Weapon::GetDamage(int level) const {
  if (WeaponLevelDamageList.empty()) return 0;
  return framework::EnumerableExtensions::ClampIndex(WeaponLevelDamageList, level + WeaponLevel);
}

void Weapon::SetLevelScale(int level) {
  if (LevelScale.empty()) return;
  float s = framework::EnumerableExtensions::ClampIndex(LevelScale, level + WeaponLevel);
  transform().SetLocalScale({s, s, s});
}

void Weapon::SetTrailColor(int level) {
  engine::TrailRenderer* trail = TrailRenderer();
  PatrolManager* patrol = PatrolManager::Instance();
  if (!trail || !patrol || patrol->trailRendererColors.empty()) return;
  // The trail colours follow the guardian's level alone, without the start offset.
  trail->colorGradient = framework::EnumerableExtensions::ClampIndex(patrol->trailRendererColors, level);
}

void Weapon::SetLevel(int level) {
  SetLevelScale(level);
  SetTrailColor(level);
  BaseDamage.DamagePower = GetDamage(level);
}

Damage Weapon::CalculateDamage() {
  const float r = engine().random().Value();
  Player* player = Player::Instance();
  Damage d;
  // With no player instance the hit is a plain one.
  if (player && r < player->CriticalChance()) {
    d.IsCritical = true;
    d.DamagePower = BaseDamage.DamagePower * player->CriticalDamage();
    d.Color = critDamageColor.ToColor();
  } else {
    d.IsCritical = false;
    d.DamagePower = BaseDamage.DamagePower;
    d.Color = damageColor.ToColor();
  }
  return d;
}

void Weapon::GiveDamage(IEnemy* enemy) {
  if (enemy) enemy->TakeDamage(CalculateDamage(), true, true);
}

void Weapon::SetTrailTime(bool on) {
  const float t = on ? TrailTime : 0.f;
  // While a cut is pending the new length is what the cut restores.
  if (keptTrailTime_)
    keptTrailTime_ = t;
  else if (engine::TrailRenderer* trail = TrailRenderer())
    trail->time = t;
}

engine::Routine Weapon::ResetTrail() {
  engine::TrailRenderer* trail = TrailRenderer();
  if (!trail) co_return;
  engine::Ref<engine::TrailRenderer> ref = trail;
  // Taps in quick succession overlap their cuts: the first remembers the length, the last
  // restores it (otherwise a cut would remember another cut's 0 and the trail stayed off).
  const int mine = ++resetGeneration_;
  if (!keptTrailTime_) keptTrailTime_ = trail->time;
  trail->time = 0;
  co_await engine::NextFrame();
  // Two calls in one frame at length 0.1: the first keeps 0.1 and the second leaves it. Next frame
  // the first finds its 1 against generation 2 and stops, and the second puts 0.1 back.
  if (mine != resetGeneration_ || !keptTrailTime_) co_return;
  if (ref) ref->time = *keptTrailTime_;
  keptTrailTime_.reset();
}

void Weapon::OnEnable() {
  if (WeaponHitTrigger* trigger = HitTrigger()) {
    trigger->Weapon = this;
    hitToken_ = trigger->OnEnemyTriggerEnter.Subscribe([this](IEnemy* enemy) { GiveDamage(enemy); });
    subscribedTo_ = trigger;
  }
}

void Weapon::OnDisable() {
  // Deactivation ends a pending cut's routine; give the trail its length back now.
  if (keptTrailTime_) {
    if (engine::TrailRenderer* trail = TrailRenderer()) trail->time = *keptTrailTime_;
    keptTrailTime_.reset();
  }
  // The handler captures this, so it must leave the trigger it was added to; subscribedTo_
  // remembers that one even if HitTrigger() would now find another.
  if (WeaponHitTrigger* trigger = subscribedTo_.Get()) trigger->OnEnemyTriggerEnter.Unsubscribe(hitToken_);
  subscribedTo_.Reset();
}

void Weapon::Start() {
  TrailTime = 0.1f;
  SetTrailTime(true);
}

}  // namespace battle
