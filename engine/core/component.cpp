/*
 * Ties a component to its owning object, the engine's enable and disable passes, and the routines
 * it started. Enabling goes through the engine, while routines are ended through their scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/routine.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
  auto list = std::move(routines_);
  for (auto& s : list) {
    // Cut before Kill, so that the routine no longer points to a component that is being
    // destroyed.
    s->owner = nullptr;
    if (s->scheduler) s->scheduler->Kill(s);
  }
}

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on an inactive object only the flag changes; no hook is due yet.
  if (!owner_ || !awoken_ || !owner_->activeInHierarchy() || destroyed_) return;
  if (value)
    engine().EnableComponent(*this);
  else
    engine().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return owner_ && enableCalled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
    log::Error("a routine cannot start on an inactive object", owner_ ? owner_->name() : "");
    return {};
  }
  auto s = engine().routines().Start(this, std::move(routine));
  // A routine that finishes in its first run has nothing left to control, so the caller gets an
  // empty handle.
  if (!s || s->done) return {};
  return RoutineHandle(s);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Kill(); }

void Component::StopAllRoutines() {
  // Walks a copy, so the loop holds even if ending a routine changes routines_.
  auto list = routines_;
  for (auto& s : list)
    if (s->scheduler) s->scheduler->Kill(s);
}

std::size_t Component::RunningRoutineCount() const {
  std::size_t n = 0;
  for (auto& s : routines_)
    if (!s->done && !s->killed) ++n;
  return n;
}

}  // namespace engine
