/*
 * Lays traps and springs them together on one countdown. Each ActivateSkill takes a spot from the
 * spawner's list and restarts the countdown; when Update runs it out, TimeEnd is raised and
 * OnTimeEnded triggers each laid trap's animation. Animation events then switch the strike
 * collider on and off, and a contact in between reads its damage back through the trap from the
 * skill.
 */
#include "battle/skills/trap_skill.h"

#include <string>

#include "battle/skills/strike_support.h"
#include "battle/spawn_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

using framework::EnumerableExtensions;

// Points at the spawner's own list, so removing a spot here removes it for the whole level.
std::vector<engine::Ref<engine::GameObject>>* TrapSkill::TrapPositions() const {
  SpawnManager* spawner = SpawnManager::Instance();
  return spawner ? &spawner->TrapTfList : nullptr;
}

// Level 1 reads entry 0, level 3 entry 2.
float TrapSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(DamageList, Level() - 1); }

void TrapSkill::ActivateSkill() {
  SetIsActivated(true);
  auto* spots = TrapPositions();
  // Spots whose object is gone are dropped first, so the pick below cannot land on a null one.
  if (spots) std::erase_if(*spots, [](const engine::Ref<engine::GameObject>& s) { return !s; });
  if (!spots || spots->empty()) {
    engine::log::Error("TrapSkill: no free trap spot left; no trap laid at level " + std::to_string(Level()));
    // Restarted on the failing paths too, so traps already laid spring one full period after this
    // pick.
    _remainingTime = duration;
    return;
  }
  if (!trapTemplate) {
    engine::log::Error("TrapSkill: no trap template; no trap laid");
    _remainingTime = duration;
    return;
  }
  // The shuffle makes the choice random; the level only supplies an index. With 3 spots left,
  // level 2 takes entry 2, and level 7 is clamped to entry 2 as well.
  EnumerableExtensions::Shuffle(*spots);
  engine::GameObject* spot = EnumerableExtensions::ClampIndex(*spots, Level()).Get();
  engine::GameObject& made = engine().Instantiate(trapTemplate, spot, "Trap");
  // Matched by object, so later picks cannot choose this spot again.
  std::erase_if(*spots, [spot](const engine::Ref<engine::GameObject>& s) { return s.Get() == spot; });
  Trap* trap = made.GetComponent<Trap>();
  if (!trap) {
    engine::log::Error("TrapSkill: the trap template lacks its component");
  } else {
    trap->TrapSkill = this;
    TrapList.emplace_back(trap);
  }
  _remainingTime = duration;
}

void TrapSkill::OnTimeEnded() {
  for (const auto& ref : TrapList)
    if (Trap* trap = ref.Get()) trap->Hit();
}

void TrapSkill::Update() {
  if (!IsActivated()) return;
  _remainingTime -= engine().time().deltaTime;
  if (_remainingTime < 0) {
    // Reset before raising, so handlers see a fresh period. Overshoot is dropped: with a 5 s
    // period, reaching -0.02 restarts at 5, not 4.98.
    _remainingTime = duration;
    TimeEnd().Raise();
  }
}

// The laid traps and the countdown are left out, as they belong to the run.
void TrapSkill::CopyAuthoredFrom(const TrapSkill& from) {
  PermanentSkill::CopyAuthoredFrom(from);
  DamageList = from.DamageList;
  trapTemplate = from.trapTemplate;
  duration = from.duration;
}

// ---- Trap

int Trap::Trap1() {
  static const int hash = engine::Animator::StringToHash("Trap");
  return hash;
}

engine::Animator* Trap::_controller() {
  if (!controller_) controller_ = GetComponentInChildren<engine::Animator>(true);
  return controller_.Get();
}

TrapTrigger* Trap::trapTrigger() {
  if (!trigger_) trigger_ = GetComponentInChildren<TrapTrigger>(true);
  return trigger_.Get();
}

// Read at each hit, so a level-up also strengthens traps laid earlier; without a skill the hit is
// worth 0.
float Trap::CurrentDamage() const {
  battle::TrapSkill* skill = TrapSkill.Get();
  return skill ? skill->CurrentDamage() : 0;
}

void Trap::Hit() {
  if (engine::Animator* a = _controller()) a->SetTrigger(Trap1());
}

// ---- TrapTrigger

engine::Collider* TrapTrigger::damageCollider() {
  if (!collider_) collider_ = GetComponent<engine::Collider>();
  return collider_.Get();
}

battle::Trap* TrapTrigger::_trap() {
  if (!trap_) trap_ = GetComponentInParent<battle::Trap>();
  return trap_.Get();
}

// Keeps no record of enemies, so one that leaves and re-enters an open zone is struck again.
void TrapTrigger::OnTriggerEnter(engine::Collider& other) {
  IEnemy* enemy = EnemyOn(other);
  battle::Trap* trap = _trap();
  if (!enemy || !trap) return;
  enemy->TakeDamage(SkillDamage(trap->CurrentDamage()), true, true);
}

// ---- TrapAnimationEventHandler

engine::Collider* TrapAnimationEventHandler::damageCollider() {
  if (!collider_) collider_ = GetComponentInParent<engine::Collider>();
  return collider_.Get();
}

void TrapAnimationEventHandler::Started() {
  if (engine::Collider* c = damageCollider()) c->SetEnabled(true);
}

void TrapAnimationEventHandler::Finished() {
  if (engine::Collider* c = damageCollider()) c->SetEnabled(false);
}

void TrapAnimationEventHandler::OnEnable() {
  animator_ = GetComponent<engine::Animator>();
  if (engine::Animator* a = animator_.Get()) {
    // The listeners capture this, so OnDisable has to remove them, using the animator that issued
    // the tokens.
    startedToken_ = a->AddEventListener("Started", [this](const engine::AnimationEvent&) { Started(); });
    finishedToken_ = a->AddEventListener("Finished", [this](const engine::AnimationEvent&) { Finished(); });
  }
}

void TrapAnimationEventHandler::OnDisable() {
  if (engine::Animator* a = animator_.Get()) {
    a->RemoveEventListener(startedToken_);
    a->RemoveEventListener(finishedToken_);
  }
}

}  // namespace battle
