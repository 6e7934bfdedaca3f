/*
 * Adds frame time to the wave clock and raises its events, each held back by a flag so that it
 * comes once per wave.
 */
#include "battle/spawn_timer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/flow/level_manager.h"

namespace battle {

ENGINE_STATIC_RESET([] {
  SpawnTimer::TotalTimer = 0;
  SpawnTimer::Timer = 0;
  SpawnTimer::Counting = false;
  SpawnTimer::OnTimeEnded.Clear();
  SpawnTimer::OnCountDown.Clear();
  SpawnTimer::OnTimeStarted.Clear();
});

void SpawnTimer::Awake() {
  TotalTimer = 0;
  Timer = 0;
  Counting = false;
}

void SpawnTimer::Update() {
  if (!framework::LevelManager::IsLevelPlaying || !Counting) return;
  float dt = engine().time().deltaTime;
  TotalTimer += dt;
  Timer += dt;
  if (TargetTime <= Timer + kCountDownLead && !IsCounted) {
    IsCounted = true;
    OnCountDown.Raise();
  }
  if (TargetTime <= Timer && !IsTimeEnded) {
    engine::log::Info("Times UP");
    OnTimeEnded.Raise();
    // Set after the raise, so a listener that cleared it during the event would be overruled; the
    // spawner clears it later, in NextWave.
    IsTimeEnded = true;
  }
}

void SpawnTimer::StartTimer(float seconds) {
  // IsTimeEnded is left alone here.
  TargetTime = seconds;
  Timer = 0;
  IsCounted = false;
  Counting = true;
  OnTimeStarted.Raise();
}

}  // namespace battle
