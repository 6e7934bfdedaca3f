#pragma once
// The frame-rate sampler: one sample every 2 s of game time from a level's start record to
// its end record; a low average (under 30) is reported once per player level.
#include <vector>

namespace services {

struct MonitoringSystem {
  static inline bool isRecordFPSOn = false;
  static inline float nextFpsRecordTime = 0;
  static constexpr float FpsRecordPeriod = 2;
  static inline std::vector<double> fpsRecords;

  static void RecordFPS();  // every frame
  static void ResetSystem();
  static void StartFPSCheckSystem();
  static void ReportLowAverageFPSIfNeeded();

 private:
  static void AddSample();
};

}  // namespace services
