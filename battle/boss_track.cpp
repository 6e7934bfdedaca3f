/*
 * Listens to the BaseEnemy on the same object while enabled and reports its removal to the spawner
 * at most once, since counted_ is never cleared, not even by disabling and enabling again.
 */
#include "battle/boss_track.h"

#include "battle/base_enemy.h"
#include "battle/spawn_manager.h"
#include "engine/core/game_object.h"

namespace battle {

void BossTrack::OnEnable() {
  boss_ = GetComponent<BaseEnemy>();
  if (BaseEnemy* boss = boss_.Get()) token_ = boss->OnRemoved.Subscribe([this](BaseEnemy& b) { OnBossRemoved(b); });
}

void BossTrack::OnDisable() {
  if (BaseEnemy* boss = boss_.Get()) boss->OnRemoved.Unsubscribe(token_);
  boss_.Reset();
}

void BossTrack::OnBossRemoved(BaseEnemy& boss) {
  if (counted_) return;
  counted_ = true;
  if (SpawnManager* spawner = SpawnManager::Instance()) spawner->BossDied(boss);
}

}  // namespace battle
