/*
 * Counts a timer down and, when it has run out while the boss is in view, disarms the previous
 * volley and throws a new one. The attack goes through the timer's callback, which is set while
 * the component is enabled. TrapperList holds the traps thrown, and EffectedFenceList the fences
 * already aimed at, so that a volley does not pick the same fence twice.
 */
#include "battle/fence_boss_enemy.h"

#include <algorithm>

#include "battle/camera_view.h"
#include "battle/fence.h"
#include "battle/fence_trapper.h"
#include "battle/spawn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

void FenceBossEnemy::OnEnable() { effectTimer.OnTimeEnded = [this] { TryAttack(); }; }
void FenceBossEnemy::OnDisable() { effectTimer.OnTimeEnded = nullptr; }

void FenceBossEnemy::Update() {
  BaseEnemy::Update();
  if (IsDead()) return;  // a dying boss throws nothing more
  // The timer has to pass below zero: at 60 frames a second, 0.5 is about 0 after 30 frames and
  // about -0.017 after 31, and the next Update acts on it.
  if (effectTimer.Timer <= -0.01f) {
    if (IsInsideMainCamera(engine(), transform().position())) {
      if (effectTimer.OnTimeEnded) effectTimer.OnTimeEnded();
      effectTimer.Timer = effectResetCooldown;
    } else {
      effectTimer.Timer = kRetryOutOfView;
    }
  }
  effectTimer.Timer -= engine().time().deltaTime;
}

void FenceBossEnemy::TryAttack() {
  // Runs backwards because each pass erases its own entry, which leaves the lower indexes valid.
  for (std::size_t i = TrapperList.size(); i-- > 0;) {
    FenceTrapper* trap = TrapperList[i].Get();
    battle::Fence* fence = trap ? trap->AttachedFence.Get() : nullptr;
    // Frees this trap's fence for the new volley and drops entries whose fence no longer exists.
    std::erase_if(EffectedFenceList, [fence](const engine::Ref<battle::Fence>& f) { return f.Get() == fence || !f; });
    TrapperList.erase(TrapperList.begin() + static_cast<std::ptrdiff_t>(i));
    if (trap) trap->DisarmFence();
  }
  // Throws beyond the number of free fences find no target and do nothing, so 5 throws at 3 fences
  // give 3 traps.
  for (int i = 0; i < attackSpawnCount; ++i) AttackToRandomFence();
}

// Candidates come from the spawner's list, not from a scene search. Fences that are gone are left
// out, and without a spawner the result is empty.
std::vector<battle::Fence*> FenceBossEnemy::Fences() {
  std::vector<battle::Fence*> out;
  if (SpawnManager* spawner = SpawnManager::Instance())
    for (const auto& f : spawner->fences)
      if (f) out.push_back(f.Get());
  return out;
}

void FenceBossEnemy::AttackToRandomFence() {
  std::vector<battle::Fence*> fences = Fences();
  // Taking the first free fence of a shuffled list makes the choice random among the free ones.
  framework::EnumerableExtensions::Shuffle(fences);
  battle::Fence* target = nullptr;
  for (battle::Fence* f : fences)
    if (f && std::none_of(EffectedFenceList.begin(), EffectedFenceList.end(),
                          [f](const engine::Ref<battle::Fence>& e) { return e.Get() == f; })) {
      target = f;
      break;
    }
  if (!target) return;
  if (!fenceTrapperTemplate) {
    engine::log::Error("FenceBossEnemy: no trap template; nothing thrown");
    return;
  }
  EffectedFenceList.emplace_back(target);
  const engine::Vector3 at = transform().position();
  engine::GameObject& object = engine().Instantiate(
      [this, at](engine::GameObject& o) {
        fenceTrapperTemplate(o);
        o.transform().SetPosition(at);
      },
      nullptr, "FenceTrapper");
  FenceTrapper* trap = object.GetComponent<FenceTrapper>();
  if (!trap) {
    engine::log::Error("FenceBossEnemy: the trap template has no FenceTrapper");
    engine().Destroy(&object);
    return;
  }
  trap->AttackFence(*target, *this);
  // Read once at the throw; the trap carries this number from then on.
  trap->Damage = Damage();
  TrapperList.emplace_back(trap);
}

}  // namespace battle
