/*
 * Runs a challenge by moving its event subscriptions along: StartMapAsChallenge listens for the
 * level start, SetEnemyStats then gives the spawner a changed copy of its waves and listens for
 * the level's end, and both end handlers go through Disarm. startSubscribed_ and endSubscribed_
 * say which tokens are live, so Disarm can be called in any state. IsChallengeLevel is static and
 * outlives the object, so it is cleared on destruction and by the static reset too.
 */
#include "battle/challenge_mod.h"

#include "battle/spawn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "framework/core/developer_switch.h"
#include "framework/core/qv_debug.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/stored_values.h"
#include "framework/ui/map_card_so.h"
#include "framework/ui/ui_manager.h"

namespace battle {

bool ChallengeMod::IsChallengeLevel = false;

namespace {
// The level after the last one: every level of the map counts as reached.
constexpr int kAllLevelsReached = 22;
void ResetChallengeStatics() { ChallengeMod::IsChallengeLevel = false; }
ENGINE_STATIC_RESET(ResetChallengeStatics);
}  // namespace

void ChallengeMod::Awake() {
  if (!challengerStat) challengerStat = engine().assets().Load<battle::EnemyStats>(ChallengerStatAsset);
  if (!challengerStat) engine::log::Error("ChallengeMod: no challenger stats; challenges keep the level's enemies");
  if (!_waveList) {
    _waveList = std::make_shared<battle::WaveList>();
    _waveList->name = "ChallengeWaveList";
  }
}

// The subscribed lambdas capture this, so they have to be off the static events before the object
// is gone.
void ChallengeMod::OnDestroy() { Disarm(); }

void ChallengeMod::Level() {
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("ChallengeMod: unlocking every level needs the --debug switch");
    return;
  }
  framework::UIManager* hub = framework::UIManager::Instance();
  if (hub && hub->mapCardManager)
    for (const auto& card : hub->mapCardManager->mapCardList)
      if (card) card->IsUnlocked = true;
  // Stored even when no menu hub is present; only the card loop depends on the hub.
  framework::PlayerPrefKeys::SetReachedLevel(kAllLevelsReached);
}

void ChallengeMod::StartMapAsChallenge() {
  framework::QVDebug::Log("StartMAP", "yellow");
  // A second press before the level starts must not count one win twice.
  UnsubscribeEnd();
  IsChallengeLevel = true;
  // Still armed from an earlier press: a second subscription would overwrite startToken_, and the
  // first could then no longer be removed.
  if (startSubscribed_) return;
  startToken_ = framework::LevelManager::LevelStart.Subscribe([this] { SetEnemyStats(); });
  startSubscribed_ = true;
}

// Serves one level start: it drops its own subscription first, so a later start leaves the
// spawner's waves alone unless the map arms the challenge again.
void ChallengeMod::SetEnemyStats() {
  if (startSubscribed_) framework::LevelManager::LevelStart.Unsubscribe(startToken_);
  startSubscribed_ = false;
  SpawnManager* spawner = SpawnManager::Instance();
  if (!spawner || !_waveList) {
    engine::log::Warning("ChallengeMod: no spawner at the level start; the challenge is dropped");
    Disarm();
    return;
  }
  framework::QVDebug::Log("STAT SET: " + _waveList->name, "yellow");
  // Must come before the spawner's list is replaced below, because the level's own waves are the
  // source of the copy.
  SetWaveProperties(spawner->WaveStatsSO);
  for (auto& wave : _waveList->Waves) {
    for (auto& group : wave->EnemyGroups) {
      // Without a challenger record the groups keep the stats they were copied with, yet the level
      // still runs and counts as a challenge.
      if (challengerStat) group.EnemyStats = challengerStat;
    }
  }
  spawner->WaveStatsSO = _waveList;
  framework::QVDebug::Log("Change stat: " + spawner->WaveStatsSO->name, "yellow");
  UnsubscribeEnd();
  challengeSpawner_ = spawner;
  completeToken_ = framework::LevelManager::LevelComplete.Subscribe([this] { SetLevelCount(); });
  failToken_ = framework::LevelManager::LevelFail.Subscribe([this] { DisableLevelBool(); });
  endSubscribed_ = true;
}

// Copies wave by wave, so new group stats never reach the level's records; the EnemyStats objects
// themselves stay shared. Null waves are skipped, which lets SetEnemyStats dereference each entry,
// and a null list leaves no waves.
void ChallengeMod::SetWaveProperties(const std::shared_ptr<battle::WaveList>& levelWaves) {
  _waveList->Waves.clear();
  if (!levelWaves) return;
  for (const auto& wave : levelWaves->Waves) {
    if (wave) _waveList->Waves.push_back(std::make_shared<WaveStats>(*wave));
  }
}

void ChallengeMod::SetLevelCount() {
  // The level that ends must be the challenge's own: one left for another counts nothing.
  const bool sameLevel = static_cast<bool>(challengeSpawner_);
  // Both conditions are read before Disarm, which clears the state they test.
  const bool wasChallenge = IsChallengeLevel;
  Disarm();
  if (sameLevel && wasChallenge) {
    framework::PlayerPrefKeys::SetCurrentChallengeLevelIndex(
        framework::SaturatingAdd(framework::PlayerPrefKeys::CurrentChallengeLevelIndex(), 1));
  }
}

void ChallengeMod::DisableLevelBool() { Disarm(); }

void ChallengeMod::UnsubscribeEnd() {
  if (endSubscribed_) {
    framework::LevelManager::LevelComplete.Unsubscribe(completeToken_);
    framework::LevelManager::LevelFail.Unsubscribe(failToken_);
  }
  endSubscribed_ = false;
  challengeSpawner_.Reset();
}

void ChallengeMod::Disarm() {
  IsChallengeLevel = false;
  if (startSubscribed_) framework::LevelManager::LevelStart.Unsubscribe(startToken_);
  startSubscribed_ = false;
  UnsubscribeEnd();
}

}  // namespace battle
