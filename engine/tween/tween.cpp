/*
 * Implements the weak handles through which tweens and sequences are queried and controlled. Each
 * call locks the shared pool and looks up its slot and generation; a stale handle then gives a
 * neutral answer or does nothing. Queries read the TweenCore directly and settings write to it,
 * while playback controls and most sequence edits go through the TweenSystem, which owns the
 * timeline logic. How a tween ended is kept in the slot itself, so awaiters and WasCompleted can
 * still answer after the core is gone.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween_system.h"

namespace engine {

using detail::kNoSlot;
using detail::TweenCore;

std::string TweenId::ToString() const {
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  if (auto* n = std::get_if<std::int64_t>(&value_)) return std::to_string(*n);
  return {};
}

// ------------------------------------------------------------------ awaiter

TweenAwaiter::TweenAwaiter(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t generation)
    : pool_(std::move(pool)), slot_(slot), generation_(generation) {}

// Waiting ends when the pool or the tween is gone, and also when the tween is complete but still
// alive, as it is with auto-kill off; otherwise such a wait would last until someone killed it.
bool TweenAwaiter::KeepWaiting() {
  auto pool = pool_.lock();
  if (!pool) return false;
  TweenCore* c = pool->Get(slot_, generation_);
  return c && !c->killed && !c->complete;
}

// A core still in the slot answers for itself; after that the slot's end record does. For a handle
// of generation 4, a record with endedGeneration 4 gives endedCompleted, but once a later
// generation has ended there the record is overwritten and the result is false.
bool TweenAwaiter::await_resume() const {
  auto pool = pool_.lock();
  if (!pool || slot_ >= pool->slots.size()) return false;
  const auto& s = pool->slots[slot_];
  if (s.generation == generation_ && s.core) return s.core->complete;
  return s.endedGeneration == generation_ && s.endedCompleted;
}

// ------------------------------------------------------------------ handle

TweenCore* TweenHandle::Core() const {
  // A pool whose system pointer is null counts as gone. Because of this check, the controls below
  // can use System() without a test of their own once Core() has returned a tween.
  auto pool = pool_.lock();
  if (!pool || !pool->system) return nullptr;
  return pool->Get(slot_, gen_);
}

TweenSystem* TweenHandle::System() const {
  auto pool = pool_.lock();
  return pool ? pool->system : nullptr;
}

bool TweenHandle::IsActive() const {
  TweenCore* c = Core();
  return c && !c->killed;
}

bool TweenHandle::IsPlaying() const {
  TweenCore* c = Core();
  if (!c || c->killed || c->complete) return false;
  if (c->parent == kNoSlot) return c->playing;
  // A nested tween plays while its sequence does.
  auto pool = pool_.lock();
  // Climbs from sequence to enclosing sequence. The outermost one's playing flag decides, and a
  // killed or complete ancestor on the way means not playing. The nested tween's own flag is not
  // consulted.
  for (std::uint32_t p = c->parent; p != kNoSlot;) {
    TweenCore* up = p < pool->slots.size() ? pool->slots[p].core.get() : nullptr;
    if (!up || up->killed || up->complete) return false;
    if (up->parent == kNoSlot) return up->playing;
    p = up->parent;
  }
  return false;
}

bool TweenHandle::IsComplete() const {
  TweenCore* c = Core();
  return c && !c->killed && c->complete;
}

bool TweenHandle::IsNested() const {
  TweenCore* c = Core();
  return c && c->parent != kNoSlot;
}

// Reads the slot directly instead of through Core(), which returns null as soon as the generation
// has moved on, just when this answer is needed.
bool TweenHandle::WasCompleted() const {
  auto pool = pool_.lock();
  if (!pool || slot_ >= pool->slots.size()) return false;
  const auto& s = pool->slots[slot_];
  if (s.generation == gen_ && s.core) return s.core->complete;
  return s.endedGeneration == gen_ && s.endedCompleted;
}

float TweenHandle::Elapsed() const {
  TweenCore* c = Core();
  if (!c) return 0;
  // The stored time includes the delay. With a delay of 2, an elapsed time of 1.5 gives 0 and one
  // of 3 gives 1.
  double local = std::max(0.0, c->elapsed - c->delay);
  return static_cast<float>(local);
}

float TweenHandle::LoopElapsed() const {
  TweenCore* c = Core();
  if (!c) return 0;
  double local = std::max(0.0, c->elapsed - c->delay);
  // Must come before the fmod, which gives NaN for a zero divisor.
  if (c->duration <= 0) return 0;
  // At the exact end fmod would wrap to 0, so a complete tween reports a full loop. While running,
  // duration 2, delay 1 and elapsed 6 give fmod(5, 2) = 1.
  if (c->complete) return static_cast<float>(c->duration);
  return static_cast<float>(std::fmod(local, c->duration));
}

float TweenHandle::ElapsedDelay() const {
  TweenCore* c = Core();
  return c ? static_cast<float>(std::min(c->elapsed, c->delay)) : 0.f;
}

float TweenHandle::Duration() const {
  TweenCore* c = Core();
  return c ? static_cast<float>(c->duration) : 0.f;
}

float TweenHandle::TotalDuration() const {
  TweenCore* c = Core();
  if (!c) return 0;
  if (c->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(c->duration * c->loops);
}

float TweenHandle::ElapsedPercentage() const {
  TweenCore* c = Core();
  if (!c) return 0;
  // Tested first so that a complete tween of zero duration reads 1 and not the 0 used below for an
  // empty total.
  if (c->complete) return 1;
  if (c->loops < 0) return c->duration > 0 ? LoopElapsed() / static_cast<float>(c->duration) : 0.f;
  // Duration 2 with 3 loops totals 6; with a delay of 1 and an elapsed time of 4 the result is 3 /
  // 6 = 0.5.
  double total = c->duration * c->loops;
  return total > 0 ? static_cast<float>(std::clamp(std::max(0.0, c->elapsed - c->delay) / total, 0.0, 1.0)) : 0.f;
}

int TweenHandle::CompletedLoops() const {
  TweenCore* c = Core();
  return c ? c->completedLoops : 0;
}

int TweenHandle::Loops() const {
  TweenCore* c = Core();
  return c ? c->loops : 0;
}

float TweenHandle::Delay() const {
  TweenCore* c = Core();
  return c ? static_cast<float>(c->delay) : 0.f;
}

TweenId TweenHandle::Id() const {
  TweenCore* c = Core();
  return c ? c->id : TweenId{};
}

void TweenHandle::Play() {
  if (TweenCore* c = Core()) System()->PlayCore(*c);
}
void TweenHandle::Pause() {
  if (TweenCore* c = Core()) System()->PauseCore(*c);
}
void TweenHandle::TogglePause() {
  if (TweenCore* c = Core()) {
    if (c->playing)
      System()->PauseCore(*c);
    else
      System()->PlayCore(*c);
  }
}
void TweenHandle::Restart() {
  if (TweenCore* c = Core()) System()->RestartCore(*c);
}
void TweenHandle::Rewind() {
  if (TweenCore* c = Core()) System()->RewindCore(*c);
}
void TweenHandle::Complete() {
  if (TweenCore* c = Core()) System()->CompleteCore(*c);
}
void TweenHandle::Kill(bool complete) {
  if (TweenCore* c = Core()) System()->KillCore(*c, complete);
}
void TweenHandle::Goto(float seconds) {
  if (TweenCore* c = Core()) System()->GotoCore(*c, seconds);
}

// ------------------------------------------------------------------ settings

void TweenHandle::SetDelayImpl(float seconds) {
  if (TweenCore* c = Core()) {
    if (c->started) {
      log::Warning("tween: SetDelay ignored: the tween has started");
      return;
    }
    // Negative, infinite and NaN delays become 0, which keeps the later time arithmetic finite.
    c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  }
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) {
  if (TweenCore* c = Core()) {
    // Sequences are exempt because their duration may still be 0 here and grow as items are added.
    if (loops < 0 && c->duration <= 0 && !c->isSequence) {
      log::Warning("tween: an endless loop needs a duration; it plays once");
      loops = 1;
    }
    // FullDuration() is infinite for an endless tween, so inside a sequence it would have no end
    // to place on the timeline.
    if (loops < 0 && c->parent != kNoSlot) {
      log::Warning("tween: an endless tween inside a sequence plays once");
      loops = 1;
    }
    // Stores -1 for endless and at least 1 otherwise: -5 becomes -1 and 0 becomes 1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
}

void TweenHandle::SetEaseImpl(Ease ease) {
  if (TweenCore* c = Core()) {
    c->ease = ease;
    // Each SetEase overload clears the sources it does not set, so the last call wins and a curve
    // and a custom function are never both present.
    c->curve.reset();
    c->customEase = nullptr;
  }
}

void TweenHandle::SetEaseImpl(const AnimationCurve& curve) {
  if (TweenCore* c = Core()) {
    c->curve = std::make_shared<const AnimationCurve>(curve);
    c->customEase = nullptr;
  }
}

void TweenHandle::SetEaseImpl(std::function<float(float)> ease) {
  if (TweenCore* c = Core()) {
    c->customEase = std::move(ease);
    c->curve.reset();
  }
}

void TweenHandle::SetIdImpl(TweenId id) {
  if (TweenCore* c = Core()) c->id = std::move(id);
}

void TweenHandle::SetTargetImpl(Object& target) {
  if (TweenCore* c = Core()) {
    // Kept apart from the reference so that a target that has been destroyed can be told from one
    // that was never set.
    c->hasTarget = true;
    c->target = Ref<Object>(&target);
  }
}

void TweenHandle::SetLinkImpl(GameObject& object, LinkBehaviour behaviour) {
  if (TweenCore* c = Core()) {
    c->hasLink = true;
    c->link = Ref<GameObject>(&object);
    c->linkBehaviour = behaviour;
  }
}

void TweenHandle::SetUpdateImpl(TimeStream stream) {
  if (TweenCore* c = Core()) c->stream = stream;
}

void TweenHandle::SetTimeScaleImpl(float scale) {
  if (TweenCore* c = Core()) c->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

void TweenHandle::SetAutoKillImpl(bool autoKill) {
  if (TweenCore* c = Core()) c->autoKill = autoKill;
}

void TweenHandle::SetRelativeImpl() {
  if (TweenCore* c = Core()) {
    // MakeFrom takes the relative flag at the moment From runs, so a change afterwards would come
    // too late for the swapped ends.
    if (c->started || c->fromApplied) {
      log::Warning("tween: SetRelative must come before From and before the tween starts");
      return;
    }
    c->relative = true;
  }
}

void TweenHandle::FromImpl() {
  TweenCore* c = Core();
  if (!c) return;
  if (c->started || c->fromApplied || !c->plugin) {
    log::Warning("tween: From needs a fresh value tween");
    return;
  }
  // MakeFrom may write to the target at once, so it is skipped when the target no longer exists.
  if (c->hasTarget && !c->target) return;
  // For a value now at 2 with end 5, ValuePlugin writes 5 immediately and will run from 5 to 2;
  // when relative, it writes 7 and runs from 7 to 2.
  if (!c->plugin->MakeFrom(c->relative)) {
    log::Warning("tween: this kind of tween cannot run From");
    return;
  }
  // Blocks a second From, which would swap the ends back again.
  c->fromApplied = true;
}

// Each event holds one function: setting it again replaces the earlier one, and an empty function
// removes it.
void TweenHandle::SetCallbackImpl(Callback which, std::function<void()> fn) {
  TweenCore* c = Core();
  if (!c) return;
  switch (which) {
    case Callback::Start: c->onStart = std::move(fn); break;
    case Callback::Play: c->onPlay = std::move(fn); break;
    case Callback::Pause: c->onPause = std::move(fn); break;
    case Callback::Update: c->onUpdate = std::move(fn); break;
    case Callback::StepComplete: c->onStepComplete = std::move(fn); break;
    case Callback::Complete: c->onComplete = std::move(fn); break;
    case Callback::Kill: c->onKill = std::move(fn); break;
    case Callback::Rewind: c->onRewind = std::move(fn); break;
  }
}

// ------------------------------------------------------------------ sequence

Sequence& Sequence::Append(const TweenHandle& tween) {
  // The current duration is the end of the timeline, so with a duration of 3 the new tween starts
  // at 3.
  if (TweenCore* s = Core()) System()->AddToSequence(*s, tween, s->duration, false);
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  if (TweenCore* s = Core()) System()->AddToSequence(*s, tween, 0, true);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // lastInsertAt starts at 0, so joining on an empty sequence places the tween at the beginning.
  if (TweenCore* s = Core()) System()->AddToSequence(*s, tween, s->lastInsertAt, false);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  if (TweenCore* s = Core()) System()->AddToSequence(*s, tween, std::isfinite(atSeconds) ? atSeconds : 0, false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenCore* s = Core()) {
    if (s->started) {
      log::Warning("tween: a sequence cannot take new items once it has started");
      return *this;
    }
    // Only the duration grows: after a duration of 3 and an interval of 1, the next Append lands
    // at 4, while Join still uses the earlier lastInsertAt.
    if (std::isfinite(seconds) && seconds > 0) s->duration += seconds;
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenCore* s = Core()) {
    if (s->started) {
      log::Warning("tween: a sequence cannot take new items once it has started");
      return *this;
    }
    // Existing items have to move later to make room in front, so this goes through the system
    // instead of just adding to the duration.
    if (std::isfinite(seconds) && seconds > 0) System()->ShiftSequence(*s, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (TweenCore* s = Core()) System()->AddCallbackToSequence(*s, s->duration, std::move(fn), false);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  // A NaN or infinite position falls back to 0, as in Insert.
  if (TweenCore* s = Core())
    System()->AddCallbackToSequence(*s, std::isfinite(atSeconds) ? atSeconds : 0, std::move(fn), false);
  return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
  if (TweenCore* s = Core()) System()->AddCallbackToSequence(*s, s->lastInsertAt, std::move(fn), false);
  return *this;
}

}  // namespace engine
