/*
 * Runs interval timers from one component that counts each of them down every frame. The static
 * Timer functions reach that component through Init, which makes a manager when there is no live
 * one, and g_instance is the shared link between the two classes. A timer leaves by being flagged
 * and then erased from the list; the flag is what a walk already under way, or a handle kept
 * elsewhere, can still see.
 */
#include "framework/time/timer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "framework/time/timer_manager.h"

namespace framework {

namespace {
engine::Ref<TimerManager> g_instance;
ENGINE_STATIC_RESET([] {
  g_instance.Reset();
  Timer::_isInited = false;
});
}  // namespace

// ---------------------------------------------------------------- the manager

TimerManager& TimerManager::Instance() {
  // A manager whose object is already waiting to be destroyed counts as gone; a timer added to it
  // would be flagged as removed in OnDestroy before long.
  if (!g_instance || g_instance->gameObject().destroyPending()) {
    engine::GameObject& g = engine::Engine::Current().CreateObject("TimerManager");
    g_instance = g.AddComponent<TimerManager>();
  }
  return *g_instance;
}

void TimerManager::OnEnable() { g_instance = this; }

void TimerManager::OnDestroy() {
  // Handles kept by callers outlive the list, so they must learn here that their timers no longer
  // run.
  for (auto& t : _timers) t->removed_ = true;
}

void TimerManager::Remove(Timer& t) {
  // The flag comes first because erasing may release the last shared pointer and leave t dangling.
  // A timer not in the list is just flagged.
  t.removed_ = true;
  std::erase_if(_timers, [&](const std::shared_ptr<Timer>& p) { return p.get() == &t; });
}

void TimerManager::Update() {
  const engine::Time& time = engine().time();
  // Walk a copy: an action may create, stop or remove timers. A timer removed during the
  // walk is skipped; one created during it waits for the next frame.
  auto list = _timers;
  // An action may destroy this manager, so self is tested before members are used again.
  engine::Ref<TimerManager> self(this);
  for (auto& t : list) {
    if (!self) return;
    if (t->removed_) continue;
    t->interval -= t->useUnscaledDeltaTime ? time.unscaledDeltaTime : time.deltaTime;
    if (t->interval > 0) continue;
    // The count reached zero at the last firing, so this is one full period later: with interval 1
    // and iteration 3 the action runs at 1, 2 and 3 s and OnTimerEnds at 4 s.
    if (t->iteration == 0) {
      // Called through a copy, so the callback may reassign OnTimerEnds while it runs.
      auto ends = t->OnTimerEnds;
      if (ends) ends();
      if (self) Remove(*t);
      continue;
    }
    auto action = t->action;
    if (action) action();
    if (t->iteration > 0) --t->iteration;
    // Adding instead of assigning keeps the overshoot: a 1 s timer that ends a frame at -0.01
    // starts its next period at 0.99.
    t->interval += t->baseInterval;
  }
}

// ---------------------------------------------------------------- timers

TimerManager& Timer::Init() {
  // Even a mere query gets here and may therefore create the manager object.
  TimerManager& m = TimerManager::Instance();
  _isInited = true;
  return m;
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, std::string functionID,
                                     bool stopAllWithSameID, bool useUnscaledDeltaTime, int iteration,
                                     bool triggerImmediately) {
  TimerManager& m = Init();
  // Older timers go before the immediate action runs, so timers that action creates under the same
  // identifier survive.
  if (stopAllWithSameID) StopAllTimers(functionID);
  // The new timer is not in the list yet, so the action cannot find or stop it by identifier. An
  // iteration of 3 leaves 2 firings to come; 1 leaves 0, and the timer then only waits one
  // interval before it ends.
  if (triggerImmediately) {
    if (action) action();
    // A counted timer whose only firing was this one must not turn into an endless one.
    if (iteration > 0) --iteration;
  }
  auto t = std::make_shared<Timer>();
  t->interval = t->baseInterval = interval;
  t->useUnscaledDeltaTime = useUnscaledDeltaTime;
  t->iteration = iteration;
  t->functionID = std::move(functionID);
  t->action = std::move(action);
  // The action run above may have changed scenes; add to whichever manager is live now.
  (g_instance ? *g_instance : m).Add(t);
  return t;
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, int iteration,
                                     bool triggerImmediately) {
  // Timers made through this form all carry the same default identifier, so a lookup by that text
  // matches them together.
  return Create(std::move(action), interval, std::string(), false, false, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, std::string functionID,
                                     int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, std::move(functionID), false, false, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, bool useUnscaledTime,
                                     std::string functionID, int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, std::move(functionID), false, useUnscaledTime, iteration,
                triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(std::function<void()> action, float interval, std::string functionID,
                                     bool stopAllWithSameID, int iteration, bool triggerImmediately) {
  return Create(std::move(action), interval, std::move(functionID), stopAllWithSameID, false, iteration,
                triggerImmediately);
}

void Timer::StopAllTimers(const std::string& name) {
  TimerManager& m = Init();
  // Remove erases from _timers, so the loop needs a copy. The copy also keeps the timers alive,
  // which matters when name refers to the functionID of one of them.
  auto list = m._timers;
  for (auto& t : list)
    if (t->functionID == name) m.Remove(*t);
}

void Timer::StopTimer(const std::string& name) {
  TimerManager& m = Init();
  for (auto& t : m._timers)
    if (t->functionID == name) {
      // t refers to an element of the vector that Remove is about to change, so a separate pointer
      // holds the timer; the loop must not continue after the erase.
      auto keep = t;
      m.Remove(*keep);
      return;
    }
}

std::shared_ptr<Timer> Timer::GetTimer(const std::string& name) {
  TimerManager& m = Init();
  for (auto& t : m._timers)
    if (t->functionID == name) return t;
  return nullptr;
}

bool Timer::IsFuncActive(const std::string& name) { return GetTimer(name) != nullptr; }

void Timer::RemoveTimer(const std::shared_ptr<Timer>& timer) {
  if (timer) Init().Remove(*timer);
}

// Erasing may drop the last owner, so a caller without its own shared pointer must not use the
// timer afterwards.
void Timer::DestroySelf() { Init().Remove(*this); }

}  // namespace framework
