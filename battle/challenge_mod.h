#pragma once
// Challenge mode: the map's challenge card replays a normal level scene, but every enemy of
// every wave gets one common, stronger stat record, and each won challenge advances the
// stored counter that picks the next challenge scene.
//
// Idle -> armed (the map's start button) -> running (level start: stats replaced) -> idle
// (level won or lost, the level left, or the map started again). It lives on a kept-alive
// object because its handlers sit on the level life-cycle's static events.
#include <memory>

#include "battle/enemy_stats.h"
#include "battle/wave_data.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace battle {

class SpawnManager;

class ChallengeMod : public framework::Singleton<ChallengeMod> {
 public:
  static constexpr const char* ChallengerStatAsset = "enemies/challenger";

  std::shared_ptr<battle::EnemyStats> challengerStat;
  std::shared_ptr<battle::WaveList> _waveList;
  static bool IsChallengeLevel;

  const std::shared_ptr<battle::WaveList>& WaveList() const { return _waveList; }

  void Awake() override;
  void OnDestroy() override;

  // The map's start button, before the challenge's level scene loads. Arms once.
  void StartMapAsChallenge();
  void SetEnemyStats();
  // The challenge's waves: copies of the level's own records, so the level keeps its stats.
  void SetWaveProperties(const std::shared_ptr<battle::WaveList>& levelWaves);
  void SetLevelCount();
  void DisableLevelBool();
  // Back to idle: IsChallengeLevel false and every handler off (the map starts, the level is
  // left, or this object goes).
  void Disarm();
  // Development tool: every map card of the menu hub's list unlocked, the reached level past
  // the last one. Nothing with the developer switch off.
  void Level();

  bool armed() const { return startSubscribed_; }
  bool running() const { return endSubscribed_; }

 private:
  void UnsubscribeEnd();
  engine::EventToken startToken_ = 0;
  engine::EventToken completeToken_ = 0;
  engine::EventToken failToken_ = 0;
  bool startSubscribed_ = false;
  bool endSubscribed_ = false;
  engine::Ref<battle::SpawnManager> challengeSpawner_;
};

}  // namespace battle
