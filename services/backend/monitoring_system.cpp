/*
 * Samples the frame rate during a level and reports a low average at its end. StartFPSCheckSystem
 * takes the first sample and opens the window, RecordFPS adds more when they fall due, and
 * ReportLowAverageFPSIfNeeded averages them and closes it.
 */
#include "services/backend/monitoring_system.h"

#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_records.h"
#include "services/backend/progression_tracker.h"
#include "services/backend/wexlo_base.h"

namespace services {
namespace {
ENGINE_STATIC_RESET([] {
  MonitoringSystem::isRecordFPSOn = false;
  MonitoringSystem::nextFpsRecordTime = 0;
  MonitoringSystem::fpsRecords.clear();
});

std::string ReportedKey() { return "low_avg_fps_" + ProgressionTracker::GetPlayerLevel() + "_reported"; }
}  // namespace

void MonitoringSystem::AddSample() {
  float dt = engine::Engine::Current().time().unscaledDeltaTime;
  if (dt <= 0) return;  // no frame yet: nothing to measure
  fpsRecords.push_back(RoundOneDecimal(1.0 / dt));
}

void MonitoringSystem::RecordFPS() {
  if (!isRecordFPSOn) return;
  if (ProgressionTracker::GameTime() <= nextFpsRecordTime) return;
  // Steps from the due time, not from now, so a late frame does not shift the schedule: a start at
  // 10 is due after 12, then 14.
  nextFpsRecordTime += FpsRecordPeriod;
  AddSample();
}

void MonitoringSystem::ResetSystem() {
  isRecordFPSOn = false;
  fpsRecords.clear();
}

void MonitoringSystem::StartFPSCheckSystem() {
  AddSample();
  nextFpsRecordTime = static_cast<float>(ProgressionTracker::GameTime()) + FpsRecordPeriod;
  isRecordFPSOn = true;
}

void MonitoringSystem::ReportLowAverageFPSIfNeeded() {
  // Without samples there is nothing to report, and the division below would be by zero.
  if (fpsRecords.empty()) return;
  isRecordFPSOn = false;
  double average = RoundOneDecimal(std::accumulate(fpsRecords.begin(), fpsRecords.end(), 0.0) /
                                   static_cast<double>(fpsRecords.size()));
  auto& settings = engine::Engine::Current().settings();
  std::string key = ReportedKey();
  // A good average leaves the key unset, so a later try at the same level can still report.
  if (average >= 30 || settings.HasKey(key)) {
    ResetSystem();
    return;
  }
  FPSData data;
  data.fps = average;
  WexloBase::MonitoringData("low_avg_fps", data.ToJson());
  settings.SetInt(key, 1);
  ResetSystem();
}

}  // namespace services
