#pragma once
// Keeps the rewarded-video availability up to date by polling the ad service every 0.1 s
// of real time. A video being shown stays Watching until its result resets the status; the
// poll never overrides it, but a result that has not come within the ad service's bound
// (its longest video plus a margin, real time) is given up as a failure.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "services/ads/rw_status.h"

namespace services {

class RWStatusHandler : public engine::Component {
 public:
  static constexpr float kCheckRewardedWaitTime = 0.1f;  // real seconds

  engine::Event<RWStatus> OnRwStatusChange;

  RWStatus RwStatus() const { return _rwStatus; }
  // Raises OnRwStatusChange only when the value changes. Watching starts the wait for the
  // video's result.
  void SetRwStatus(RWStatus value);

  // Starts the poll (once).
  void Setup();
  bool polling() const { return _rwCheckCor.Running(); }

 private:
  engine::Routine Poll();
  RWStatus _rwStatus = RWStatus::Unavailable;
  double watchingSince_ = 0;  // real time
  engine::RoutineHandle _rwCheckCor;
};

}  // namespace services
