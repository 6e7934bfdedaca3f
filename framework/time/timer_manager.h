#pragma once
// Advances every Timer once per frame. Instance() makes a "TimerManager" object in the
// active scene when there is no live manager, so a scene change starts with an empty list.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/time/timer.h"

namespace framework {

class TimerManager : public engine::Component {
 public:
  static TimerManager& Instance();

  const std::vector<std::shared_ptr<Timer>>& timers() const { return _timers; }

  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend class Timer;
  void Add(std::shared_ptr<Timer> t) { _timers.push_back(std::move(t)); }
  void Remove(Timer& t);
  std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace framework
