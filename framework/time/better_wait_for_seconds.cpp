/*
 * Hands out reusable timed waits from two process-wide pools, one on scaled time and one on real
 * time. Wait and WaitRealtime take an object and set its deadline; polling KeepWaiting then
 * returns the object to its own pool once the deadline is reached. Each pool owns every object it
 * made, and its stack holds only the free ones.
 */
#include "framework/time/better_wait_for_seconds.h"

#include <deque>

#include "engine/core/engine.h"
#include "engine/core/statics.h"

namespace framework {
namespace {

template <class W>
struct PoolOf {
  std::vector<W*> stack;  // last in, first out
  // Every object ever made. Objects are never freed while the process runs: a routine of an
  // engine that is still alive may hold one across a reset.
  std::deque<std::unique_ptr<W>> owned;

  W* Make() {
    owned.push_back(std::make_unique<W>());
    return owned.back().get();
  }
  // Free objects are reused; the stack is trimmed or topped up to the start-up size.
  void Fill() {
    const std::size_t n = BetterWaitForSeconds::POOL_INITIAL_SIZE;
    // Trimming drops pointers from the stack only; the objects stay alive in owned but are not
    // handed out again.
    if (stack.size() > n) stack.resize(n);
    while (stack.size() < n) stack.push_back(Make());
  }
  // An empty stack makes a new object, so a take never fails. A reused object still carries its
  // old, expired deadline, so the caller must initialize it.
  W& Take() {
    if (stack.empty()) return *Make();
    W* w = stack.back();
    stack.pop_back();
    return *w;
  }
};

PoolOf<BetterWaitForSeconds::WaitForSeconds>& Scaled() {
  static PoolOf<BetterWaitForSeconds::WaitForSeconds> p = [] {
    PoolOf<BetterWaitForSeconds::WaitForSeconds> made;
    made.Fill();
    // Moving the pool out keeps the stacked pointers valid, because the objects live on the heap
    // behind unique_ptr.
    return made;
  }();
  return p;
}

PoolOf<BetterWaitForSeconds::WaitForSecondsRealtime>& Real() {
  static PoolOf<BetterWaitForSeconds::WaitForSecondsRealtime> p = [] {
    PoolOf<BetterWaitForSeconds::WaitForSecondsRealtime> made;
    made.Fill();
    return made;
  }();
  return p;
}

double Now(engine::TimeStream stream) { return engine::Engine::Current().time().Now(stream); }

}  // namespace

ENGINE_STATIC_RESET([] { BetterWaitForSeconds::ResetPools(); });

template <engine::TimeStream Stream>
void BetterWaitForSeconds::PooledWait<Stream>::Initialize(float seconds) {
  // The deadline is absolute on the stream's own clock: 2.5 seconds asked at 10.0 ends at 12.5.
  // Zero or less ends at the first poll.
  waitUntil = Now(Stream) + seconds;
}

template <engine::TimeStream Stream>
bool BetterWaitForSeconds::PooledWait<Stream>::KeepWaiting() {
  if (Now(Stream) < waitUntil) return true;
  // After this the object may be handed to another caller, so polling must stop at the first
  // false; a second poll would push it twice and two waits could share it.
  BetterWaitForSeconds::Pool(*this);
  return false;
}

// The members are defined in this source file, so both streams are instantiated here for other
// files to link against.
template class BetterWaitForSeconds::PooledWait<engine::TimeStream::Scaled>;
template class BetterWaitForSeconds::PooledWait<engine::TimeStream::Real>;

BetterWaitForSeconds::WaitForSeconds& BetterWaitForSeconds::Wait(float seconds) {
  WaitForSeconds& w = Scaled().Take();
  w.Initialize(seconds);
  return w;
}

BetterWaitForSeconds::WaitForSecondsRealtime& BetterWaitForSeconds::WaitRealtime(float seconds) {
  WaitForSecondsRealtime& w = Real().Take();
  w.Initialize(seconds);
  return w;
}

void BetterWaitForSeconds::Pool(WaitForSeconds& wait) { Scaled().stack.push_back(&wait); }
void BetterWaitForSeconds::Pool(WaitForSecondsRealtime& wait) { Real().stack.push_back(&wait); }

std::size_t BetterWaitForSeconds::PooledCount() { return Scaled().stack.size(); }
std::size_t BetterWaitForSeconds::PooledRealtimeCount() { return Real().stack.size(); }

void BetterWaitForSeconds::ResetPools() {
  Scaled().Fill();
  Real().Fill();
}

}  // namespace framework
