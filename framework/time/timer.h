#pragma once
// Interval timers: an action every `interval` seconds (game time, or real time), a number of
// times or for ever, optionally grouped under a text identifier that can be queried and
// stopped. TimerManager advances them once per frame in creation order; at most one firing
// per timer per frame, and the overshoot carries into the next period.
//
//   auto t = Timer::Create([] { Tick(); }, 1.f, 3);        // at 1, 2, 3 s; ends at 4 s
//   Timer::Create(fn, 0.5f, "blink", true, -1, true);      // replaces older "blink" timers
//
// Timers are held by shared pointers: a handle to a removed timer stays valid (and inert).
#include <functional>
#include <memory>
#include <string>

namespace framework {

class TimerManager;

class Timer {
 public:
  std::function<void()> OnTimerEnds;
  float interval = 0;
  float baseInterval = 0;
  bool useUnscaledDeltaTime = false;
  int iteration = -1;  // firings still to come; negative: for ever
  std::string functionID;
  std::function<void()> action;

  static inline bool _isInited = false;

  // The full form. A first firing asked for with triggerImmediately runs the action now and
  // counts against iteration; with iteration 0 it still fires just that once.
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, std::string functionID,
                                       bool stopAllWithSameID, bool useUnscaledDeltaTime, int iteration = -1,
                                       bool triggerImmediately = false);
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, int iteration = -1,
                                       bool triggerImmediately = false);
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, std::string functionID,
                                       int iteration = -1, bool triggerImmediately = false);
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, bool useUnscaledTime,
                                       std::string functionID, int iteration = -1, bool triggerImmediately = false);
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, std::string functionID,
                                       bool stopAllWithSameID, int iteration = -1, bool triggerImmediately = false);
  // Text literals pick the identifier forms (not a pointer-to-bool conversion).
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, const char* functionID,
                                       int iteration = -1, bool triggerImmediately = false) {
    return Create(std::move(action), interval, std::string(functionID), iteration, triggerImmediately);
  }
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, bool useUnscaledTime,
                                       const char* functionID, int iteration = -1, bool triggerImmediately = false) {
    return Create(std::move(action), interval, useUnscaledTime, std::string(functionID), iteration,
                  triggerImmediately);
  }
  static std::shared_ptr<Timer> Create(std::function<void()> action, float interval, const char* functionID,
                                       bool stopAllWithSameID, int iteration = -1, bool triggerImmediately = false) {
    return Create(std::move(action), interval, std::string(functionID), stopAllWithSameID, iteration,
                  triggerImmediately);
  }

  static void StopAllTimers(const std::string& name);  // every timer of the identifier
  static void StopTimer(const std::string& name);      // the first one only
  static std::shared_ptr<Timer> GetTimer(const std::string& name);
  static bool IsFuncActive(const std::string& name);
  static void RemoveTimer(const std::shared_ptr<Timer>& timer);

  void DestroySelf();
  void SkipIntervalTo(float seconds) { interval = seconds; }
  void SetBaseInterval(float seconds) { baseInterval = seconds; }
  float GetBaseInterval() const { return baseInterval; }
  bool removed() const { return removed_; }

 private:
  friend class TimerManager;
  static TimerManager& Init();
  bool removed_ = false;
};

}  // namespace framework
