#pragma once
// The device clock corrected by a world-time web service: on every focus gain (and at
// start) it asks the service for the UTC time and keeps the device clock's error. Until an
// answer arrives CurrentTime() is the plain device local time; an answer without a valid
// date leaves it as it was.
#include <string>

#include "engine/core/component.h"
#include "framework/core/singleton.h"
#include "services/clock/device_clock.h"

namespace services {

class WorldTimeApiHandler : public framework::Singleton<WorldTimeApiHandler> {
 public:
  static constexpr const char* kPath = "/api/ip";

  // focusTime + (device local time now - focusLocalTime).
  DateTime CurrentTime() const;
  bool HasServerTime() const { return hasAnswer_; }
  DateTime focusTime() const { return focusTime_; }
  DateTime focusLocalTime() const { return focusLocalTime_; }

  void GetWorldTimeData();
  // Applies a time text; false (clock unchanged, logged) when its first six numbers are no
  // valid date and time.
  bool ExtractTime(const std::string& timeStr);

  void Start() override;
  void OnApplicationFocus(bool focus) override;

  static std::string Format(DateTime t);  // "yyyy-MM-dd HH:mm:ss"

 private:
  engine::Routine Fetch(std::string url);

  DateTime focusTime_{};
  DateTime focusLocalTime_{};
  bool hasAnswer_ = false;
  engine::RoutineHandle fetch_;
};

// The device's own clock (no server correction).
struct TimeManager {
  static DateTime GetCurrentTime();
  static DateTime GetTimeLeftToNextDay();
  static DateTime GetCurrentTimePST();
};

}  // namespace services
