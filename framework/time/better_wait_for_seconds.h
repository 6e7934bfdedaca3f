#pragma once
// Pooled waits in game seconds and real seconds, for routines that wait often:
//
//   co_await engine::WaitFor(BetterWaitForSeconds::Wait(0.5f));
//   co_await engine::WaitFor(BetterWaitForSeconds::WaitRealtime(1.f));
//
// Each stack starts with POOL_INITIAL_SIZE objects and grows to the largest number of waits
// that ran at once; a wait returns itself to its stack when it ends. A wait whose routine is
// killed before it ends is not returned (it stays allocated until the pools are reset).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace framework {

class BetterWaitForSeconds {
 public:
  static constexpr int POOL_INITIAL_SIZE = 5;

  // One wait object; `waitUntil` is the clock value at which it ends.
  template <engine::TimeStream Stream>
  class PooledWait : public engine::YieldInstruction {
   public:
    void Initialize(float seconds);
    bool KeepWaiting() override;
    double waitUntil = 0;
  };
  using WaitForSeconds = PooledWait<engine::TimeStream::Scaled>;
  using WaitForSecondsRealtime = PooledWait<engine::TimeStream::Real>;

  static WaitForSeconds& Wait(float seconds);
  static WaitForSecondsRealtime& WaitRealtime(float seconds);
  static void Pool(WaitForSeconds& wait);
  static void Pool(WaitForSecondsRealtime& wait);

  // Free objects on each stack (for tests and diagnostics).
  static std::size_t PooledCount();
  static std::size_t PooledRealtimeCount();

  // Back to the start-up stacks; run for every fresh engine.
  static void ResetPools();
};

extern template class BetterWaitForSeconds::PooledWait<engine::TimeStream::Scaled>;
extern template class BetterWaitForSeconds::PooledWait<engine::TimeStream::Real>;

}  // namespace framework
