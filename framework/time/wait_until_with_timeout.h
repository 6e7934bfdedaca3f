#pragma once
// A bounded wait for a routine: ends when the predicate holds or once more than
// `timeoutTime` seconds of game time have passed (it never times out at time scale 0).
//
//   WaitUntilWithTimeout wait([&] { return ready; }, 3.f);
//   co_await engine::WaitFor(wait);   // the routine keeps `wait` alive while it waits
#include <functional>

#include "engine/time/routine.h"

namespace framework {

class WaitUntilWithTimeout : public engine::YieldInstruction {
 public:
  WaitUntilWithTimeout(std::function<bool()> predicate, float timeoutTime)
      : predicate(std::move(predicate)), timeoutTime(timeoutTime) {}

  // Asked once per frame: the frame's game time counts first; past the timeout the
  // predicate is not asked.
  bool KeepWaiting() override;

  std::function<bool()> predicate;
  float timeoutTime;
  float elapsedTime = 0;
};

}  // namespace framework
