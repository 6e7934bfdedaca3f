/*
 * Runs component-owned coroutines: Start takes the frame out of the Routine and runs it to its
 * first wait, Tick resumes those whose wait is over, and Finish destroys the frames and unlinks
 * the state from its owner. Awaiters write the wait kind and its data into the shared
 * RoutineState, and Tick reads them back on a later frame. The scheduler and the owner each list
 * the state, while a handle only observes it.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // The awaiting routines never resume: a failure ends the whole chain, logged here once.
  if (state) state->failed = true;
  // Rethrowing recovers the type of the current exception so that its text can be logged. The
  // failed flag is already set when final_suspend runs, where FinalAwaiter then marks the state
  // done instead of resuming the parent.
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    log::Error("routine failed with an unknown exception");
  }
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
  // The root frame owns the frames of the routines it awaits, so destroying it ends them all.
  if (root) {
    // The root is cleared first because destroying a frame runs the destructors of its locals; one
    // that leads back here finds nothing left to destroy.
    auto r = std::exchange(root, {});
    resumePoint = {};
    r.destroy();
  }
}

double StreamNow(RoutineState* s, TimeStream stream) {
  return s && s->scheduler ? s->scheduler->time().Now(stream) : 0.0;
}

RoutineScheduler::~RoutineScheduler() { KillAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return nullptr;
  auto s = std::make_shared<RoutineState>();
  s->scheduler = this;
  s->owner = owner;
  s->ownerRef = Ref<Component>(owner);
  auto h = routine.Release();
  // Must precede the first resume: the awaiters find the state through the promise, and a nested
  // routine copies it from its parent.
  h.promise().state = s.get();
  s->root = h;
  s->resumePoint = h;
  states_.push_back(s);
  if (owner) owner->routines_.push_back(s);  // before it runs, so it can stop itself
  Resume(s);
  return s;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  auto keep = s;  // a routine may drop its own last reference while running
  s->lastFrame = time_.frameCount;
  s->kind = WaitKind::None;
  // While this is set, Kill only marks the state, since a coroutine frame must not be destroyed
  // while it executes. The check after the resume then finishes it.
  s->running = true;
  s->resumePoint.resume();
  s->running = false;
  if (s->killed || s->done) Finish(s);
}

// Setting done first makes a Kill from a destructor inside the frame return at once. The state
// stays in states_, which Tick may be walking; its closing erase removes it.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  s->done = true;
  s->DestroyFrames();
  if (s->owner && s->ownerRef) {
    auto& list = s->owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
  }
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  s->killed = true;
  if (!s->running) Finish(s);
}

void RoutineScheduler::KillAll() {
  auto all = states_;
  for (auto& s : all) Kill(s);
  states_.clear();
}

void RoutineScheduler::Tick() {
  // Routines started during this step wait for the next frame (lastFrame guards that).
  const std::size_t n = states_.size();
  for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
    // A copy, not a reference: a resumed routine may start others, and the push_back can
    // reallocate the list.
    auto s = states_[i];
    if (s->done || s->killed || s->running) continue;
    if (s->lastFrame == time_.frameCount) continue;
    bool ready = false;
    switch (s->kind) {
      case WaitKind::None:
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Frames:
        ready = --s->framesLeft <= 0;
        break;
      case WaitKind::Seconds:
        ready = time_.Now(s->stream) >= s->until;
        break;
      case WaitKind::Until:
        // The timeout is tested before the predicate, so in the frame that passes it the wait
        // gives false even if the predicate has just become true.
        if (s->hasTimeout) {
          s->elapsed += time_.Delta(s->stream);
          if (s->elapsed > s->timeout) {
            s->timedOut = true;
            ready = true;
            break;
          }
        }
        ready = !s->predicate || s->predicate();
        break;
      case WaitKind::Custom:
        ready = !s->custom || !s->custom->KeepWaiting();
        break;
    }
    // Tested again because the predicate or the custom wait may itself have killed the routine.
    if (ready && !s->done && !s->killed) {
      if (s->kind == WaitKind::Until) s->predicate = nullptr;
      Resume(s);
    }
  }
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && !s->done && !s->killed;
}

void RoutineHandle::Kill() {
  if (auto s = state_.lock()) {
    if (s->scheduler) s->scheduler->Kill(s);
  }
}

}  // namespace engine
