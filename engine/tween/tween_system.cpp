/*
 * Advances tweens once per tick and applies play, rewind, complete and kill requests to them.
 * Records sit in slots of a shared pool; a handle names a slot and a generation, while the lists
 * of top-level slots decide what the tick visits. The tick and most controls lead into Goto, which
 * renders one tween at a given time; a sequence passes that time through RenderSequence and Span
 * back to Goto for its children. Callbacks may re-enter almost anywhere, so epochs are compared
 * after them and records are freed only when the outermost Guard ends.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

using detail::kNoSlot;
using detail::TweenCore;

namespace {

// Whole loops a single frame may run through one by one; beyond that the middle ones are skipped.
constexpr int kMaxLoopsPerFrame = 64;
// Float frame deltas summed in double land a hair short of round durations (60 x 1/60 s).
constexpr double kTimeSlack = 1e-6;

struct Position {
  int loop = 0;      // index of the loop being played
  double pos = 0;    // within it
  bool end = false;  // at the very end of the last loop
  int Completed(int loops) const { return end ? loops : loop; }
};

// Turns time since the delay ended into a loop and a position in it. With d = 1 and loops = 3,
// local 1.25 gives loop 1 at 0.25, while local 3 gives loop 2 at 1 with end set, so the final
// value is shown instead of the start of a fourth loop.
Position Split(const TweenCore& c, double local) {
  Position p;
  const double d = c.duration;
  if (c.loops >= 0 && (d <= 0 || local >= d * c.loops - kTimeSlack)) {
    p.loop = std::max(0, c.loops - 1);
    p.pos = d;
    p.end = true;
    return p;
  }
  if (d <= 0) return p;
  double n = std::floor(local / d);
  p.loop = n > 1e9 ? 1000000000 : static_cast<int>(n);
  p.pos = local - n * d;
  if (p.pos > d - kTimeSlack) {  // a hair before a loop boundary counts as the boundary
    ++p.loop;
    p.pos = 0;
  }
  return p;
}

// A rectangle is its object's transform: its tweens have the object as target.
const Object* Key(const Object& target) {
  if (auto* r = dynamic_cast<const ui::RectTransform*>(&target)) return &r->gameObject();
  return &target;
}

bool Backwards(const Position& from, const Position& to) {
  return to.loop < from.loop || (to.loop == from.loop && to.pos < from.pos);
}

}  // namespace

// ------------------------------------------------------------------ set-up

TweenSystem::TweenSystem() : pool_(std::make_shared<detail::TweenPool>()) { pool_->system = this; }

TweenSystem::~TweenSystem() {
  // Handles see the pool expire; no callback runs while the engine is being torn down.
  pool_->system = nullptr;
}

TweenSystem& TweenSystem::Of(Engine& engine) {
  TweenSystem& s = engine.EnsureSystem<TweenSystem>(Phase::Tweens);
  s.engine_ = &engine;
  return s;
}

TweenCore* TweenSystem::At(std::uint32_t slot) const {
  if (slot >= pool_->slots.size()) return nullptr;
  return pool_->slots[slot].core.get();
}

// Freed slots are reused last in, first out. The generation is left alone here: Free has already
// raised it, so handles to the former tenant no longer match.
std::uint32_t TweenSystem::Allocate(std::unique_ptr<TweenCore> core) {
  std::uint32_t slot;
  if (!pool_->freeSlots.empty()) {
    slot = pool_->freeSlots.back();
    pool_->freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(pool_->slots.size());
    pool_->slots.emplace_back();
  }
  core->slot = slot;
  pool_->slots[slot].core = std::move(core);
  return slot;
}

template <class H>
H TweenSystem::HandleOf(const TweenCore& c) const {
  return H(pool_, c.slot, pool_->slots[c.slot].generation);
}

Tween TweenSystem::TweenOf(const TweenCore& c) const { return HandleOf<Tween>(c); }

Tween TweenSystem::Create(std::unique_ptr<detail::TweenPlugin> plugin, float duration) {
  auto core = std::make_unique<TweenCore>();
  core->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  core->plugin = std::move(plugin);
  std::uint32_t slot = Allocate(std::move(core));
  // Made during the tick: it waits for the next one, so that a tween started from another
  // tween's callback does not advance by a frame it never saw.
  (ticking_ ? pending_ : roots_).push_back(slot);
  return TweenOf(*At(slot));
}

Tween TweenSystem::CreateEmpty(float duration) { return Create(nullptr, duration); }

Sequence TweenSystem::CreateSequence() {
  Tween t = CreateEmpty(0);
  TweenCore* c = At(t.slot_);
  c->isSequence = true;
  c->ease = Ease::Linear;
  return HandleOf<Sequence>(*c);
}

// ------------------------------------------------------------------ the tick

void TweenSystem::Tick(Engine& engine) {
  engine_ = &engine;
  // Keeps the records alive while the loop runs. It is destroyed last, after pending_ has joined
  // roots_, so the sweep sees the full list.
  Guard guard(*this);
  ticking_ = true;
  const Time& time = engine.time();
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    TweenCore* c = At(roots_[i]);
    // A tween that joined a sequence can still be listed here until the next sweep; without the
    // parent test it would be advanced both here and by its sequence.
    if (!c || c->killed || c->parent != kNoSlot) continue;
    // Asked before the playing test, so a paused or finished tween is also killed once its target
    // or link is gone.
    if (!Alive(*c)) {
      KillCore(*c, false);
      continue;
    }
    if (!c->playing || c->complete) continue;
    if (c->hasLink && c->linkBehaviour == LinkBehaviour::PauseOnDisable) {
      GameObject* g = c->link.Get();
      if (!g || !g->activeInHierarchy()) continue;
    }
    double dt = static_cast<double>(time.Delta(c->stream)) * c->timeScale;
    Goto(*c, c->elapsed + std::max(0.0, dt), true);
  }
  ticking_ = false;
  roots_.insert(roots_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// hasTarget tells a tween that never had a target from one whose target is gone; only the second
// counts as dead. A linked object counts as gone as soon as its destruction is pending.
bool TweenSystem::Alive(TweenCore& c) {
  if (c.hasTarget && !c.target) return false;
  if (c.hasLink) {
    GameObject* g = c.link.Get();
    if (!g || g->destroyPending()) return false;
    if (c.linkBehaviour == LinkBehaviour::KillOnDisable && !g->activeInHierarchy()) return false;
  }
  return true;
}

// A custom function wins over a curve, and a curve over the named ease. A curve is read over its
// own length: with 2 s of curve, f = 0.5 reads it at 1 s.
float TweenSystem::EaseOf(const TweenCore& c, float f) const {
  if (c.customEase) return c.customEase(f);
  if (c.curve) {
    float len = c.curve->Duration();
    return c.curve->Evaluate(f * (len > 0 ? len : 1.f));
  }
  return EvaluateEase(c.ease, f);
}

// Renders the tween at time t since its start (delay included) and runs its callbacks.
// Returns false when a callback ended or re-positioned the tween: the caller must stop
// touching it then (the record itself stays valid until Collect).
bool TweenSystem::Goto(TweenCore& c, double t, bool fire) {
  const double full = c.FullDuration();
  t = std::clamp(t, 0.0, full);
  const double prevT = c.elapsed;
  // Stored before any callback runs, so one that re-enters works from the new time. Each Goto
  // takes a fresh epoch; a nested Goto on the same tween makes the outer call's epoch old, which
  // is how the outer call learns to stop.
  c.elapsed = t;
  const std::uint64_t epoch = ++c.epoch;
  auto stale = [&] { return c.killed || c.epoch != epoch; };
  auto call = [&](const std::function<void()>& fn) {
    if (!fire || !fn) return true;
    auto copy = fn;  // the callback may replace itself
    copy();
    return !stale();
  };

  bool first = false;
  if (!c.started) {
    // With a delay of 0.5, an elapsed time of 0.48 returns here with nothing written and onStart
    // not run. Without a delay, t = 0 goes on, so a sequence can start a child exactly at its
    // place.
    if (t < c.delay - kTimeSlack || (c.delay > 0 && t <= 0)) return true;  // still waiting
    c.started = true;
    first = true;
    // The plugin is set up at the first render, not at creation, so a later step of a sequence can
    // begin from the value an earlier step left.
    if (c.plugin && !c.fromApplied) c.plugin->Startup(c.relative);
    if (c.isSequence && !c.itemsSorted) {
      std::stable_sort(c.items.begin(), c.items.end(),
                       [](const detail::SequenceItem& a, const detail::SequenceItem& b) { return a.at < b.at; });
      c.itemsSorted = true;
    }
    if (!call(c.onStart)) return false;
  }

  // The first render counts from loop 0 at position 0 with nothing completed, so a long first
  // frame still reports loops it has passed.
  const Position before = first ? Position{} : Split(c, std::max(0.0, prevT - c.delay));
  const Position now = Split(c, std::max(0.0, t - c.delay));
  const bool backwards = !first && Backwards(before, now);

  if (c.isSequence) {
    if (!RenderSequence(c, epoch, before.loop, before.pos, first, now.loop, now.pos, backwards, fire)) return false;
  } else if (c.plugin && (!c.hasTarget || c.target)) {
    float f = c.duration > 0 ? static_cast<float>(now.pos / c.duration) : 1.f;
    // Odd loops run mirrored. At 1.25 loops f turns from 0.25 into 0.75; a two-loop tween ends in
    // loop 1 with f = 1, which becomes 0, back at its start.
    if (c.loopType == LoopType::Yoyo && now.loop % 2 == 1) f = 1 - f;
    int inc = c.loopType == LoopType::Incremental ? now.loop : 0;
    c.plugin->Apply(EaseOf(c, std::clamp(f, 0.f, 1.f)), inc);
    // Writing the value can run game code through a setter, so the tween may have been killed or
    // moved even when fire is false.
    if (stale()) return false;
  }

  if (!call(c.onUpdate)) return false;

  const int loopsForCount = c.loops < 0 ? 0 : c.loops;
  const int doneBefore = first ? 0 : before.Completed(loopsForCount);
  const int doneNow = now.Completed(loopsForCount);
  // Set before the step callbacks, since CompleteCore called from one of them uses it to find the
  // loop an endless tween has to finish.
  c.completedLoops = doneNow;
  if (!backwards) {
    int steps = std::min(doneNow - doneBefore, kMaxLoopsPerFrame);
    for (int i = 0; i < steps; ++i)
      if (!call(c.onStepComplete)) return false;
  }

  if (now.end) {
    if (!c.complete) {
      c.complete = true;
      // A callback that restarts the tween changes the epoch, so this returns before the auto-kill
      // below and the restarted tween lives on.
      if (!call(c.onComplete)) return false;
      // Children are not killed at their end, because a looping or rewound sequence has to render
      // them again.
      if (c.parent == kNoSlot && c.autoKill) {
        KillCore(c, false);
        return false;
      }
    }
  } else {
    c.complete = false;
  }
  return true;
}

bool TweenSystem::RenderSequence(TweenCore& s, std::uint64_t epoch, int fromLoop, double fromPos, bool first,
                                 int toLoop, double toPos, bool backwards, bool fire) {
  const double d = s.duration;
  const bool yoyo = s.loopType == LoopType::Yoyo;
  // Maps a loop and position to a time on the line the items are placed on. In a 0.5 s yoyo
  // sequence with a linear ease, loop 1 at 0.1 maps to 0.4, so odd loops walk the items from the
  // end to the start.
  auto timeline = [&](int loop, double pos) {
    double p = (yoyo && loop % 2 == 1) ? d - pos : pos;
    return d > 0 ? d * EaseOf(s, static_cast<float>(p / d)) : 0.0;
  };
  if (backwards) {
    // A jump back (rewind, restart, goto): children are put back without callbacks.
    return Span(s, epoch, timeline(fromLoop, fromPos), timeline(toLoop, toPos), false, false);
  }
  // Going from loop 2 to loop 100 plays loop 99 whole and then loop 100 up to toPos; callbacks of
  // the loops between do not run.
  if (toLoop - fromLoop > kMaxLoopsPerFrame) {
    fromLoop = toLoop - 1;
    fromPos = 0;
  }
  bool inclusive = first;
  for (int l = fromLoop; l <= toLoop; ++l) {
    double a = l == fromLoop ? fromPos : 0;
    double b = l == toLoop ? toPos : d;
    if (l != fromLoop) {
      if (!yoyo) {
        // A restarting loop puts every child back to its start before playing again.
        if (!Span(s, epoch, d, 0, false, false)) return false;
        inclusive = true;
      } else {
        // A yoyo turns round where it stands, and the loop just played has already reached a
        // callback at the turning point.
        inclusive = false;
      }
    }
    if (!Span(s, epoch, timeline(l, a), timeline(l, b), fire, inclusive)) return false;
    inclusive = false;
  }
  return true;
}

bool TweenSystem::Span(TweenCore& s, std::uint64_t epoch, double from, double to, bool fire, bool inclusive) {
  auto stale = [&] { return s.killed || s.epoch != epoch; };
  // Items may be added to a sequence only before it starts, so the list is stable here;
  // it is still indexed, not iterated, in case a callback tries.
  const std::size_t n = s.items.size();
  if (to >= from) {
    for (std::size_t i = 0; i < n && i < s.items.size(); ++i) {
      const detail::SequenceItem& item = s.items[i];
      if (item.callback) {
        bool reached = item.at <= to + kTimeSlack && (item.at > from || (inclusive && item.at >= from - kTimeSlack));
        if (fire && reached) {
          auto copy = item.callback;
          copy();
          if (stale()) return false;
        }
        continue;
      }
      TweenCore* ch = At(item.slot);
      if (!ch || ch->killed || to < item.at - kTimeSlack) continue;
      // Goto stores this value as it is, so an ended child's elapsed equals its full length
      // exactly and the == below holds. Rendering it again would overwrite a later child that
      // works on the same property.
      double ct = std::min(std::max(0.0, to - item.at), ch->FullDuration());
      if (ch->started && ct == ch->elapsed) continue;  // nothing new: do not re-write an ended child
      Goto(*ch, ct, fire);
      if (stale()) return false;
    }
  } else {
    // Last to first, so when several children write one property, the earliest puts its start
    // value back last.
    for (std::size_t k = n; k-- > 0;) {
      if (k >= s.items.size()) continue;
      const detail::SequenceItem& item = s.items[k];
      if (item.callback) {
        if (fire && item.at < from && item.at >= to) {
          auto copy = item.callback;
          copy();
          if (stale()) return false;
        }
        continue;
      }
      TweenCore* ch = At(item.slot);
      if (!ch || ch->killed || !ch->started) continue;
      double ct = std::clamp(to - item.at, 0.0, ch->FullDuration());
      if (ct == ch->elapsed) continue;
      Goto(*ch, ct, fire);
      if (stale()) return false;
    }
  }
  return true;
}

// ------------------------------------------------------------------ controls

bool TweenSystem::CanControl(const TweenCore& c, const char* what) const {
  if (c.killed) return false;
  if (c.parent != kNoSlot) {
    log::Warning(std::string("tween: ") + what + " ignored: the tween belongs to a sequence");
    return false;
  }
  return true;
}

// No Guard is held here, so a Kill inside onPlay may free the record before the callback returns;
// the call has to stay the last thing done with c. PauseCore keeps the same rule.
void TweenSystem::PlayCore(TweenCore& c) {
  if (!CanControl(c, "Play") || c.playing) return;
  c.playing = true;
  if (c.onPlay) {
    auto copy = c.onPlay;
    copy();
  }
}

void TweenSystem::PauseCore(TweenCore& c) {
  if (!CanControl(c, "Pause") || !c.playing) return;
  c.playing = false;
  if (c.onPause) {
    auto copy = c.onPause;
    copy();
  }
}

// Goes back without start, update or step callbacks and leaves the tween paused. One that never
// started is only reset, since Goto could start it.
void TweenSystem::RewindCore(TweenCore& c) {
  if (!CanControl(c, "Rewind")) return;
  Guard guard(*this);
  c.playing = false;
  if (c.started) Goto(c, 0, false);
  c.elapsed = 0;
  c.complete = false;
  c.completedLoops = 0;
  if (c.onRewind && !c.killed) {
    auto copy = c.onRewind;
    copy();
  }
}

// started stays set, so onStart does not run again and the plugin is not set up anew. Neither
// onRewind nor onPlay is called.
void TweenSystem::RestartCore(TweenCore& c) {
  if (!CanControl(c, "Restart")) return;
  Guard guard(*this);
  if (c.started) Goto(c, 0, false);
  if (c.killed) return;
  c.elapsed = 0;
  c.complete = false;
  c.completedLoops = 0;
  c.playing = true;
}

void TweenSystem::CompleteCore(TweenCore& c) {
  if (!CanControl(c, "Complete")) return;
  Guard guard(*this);
  // With five loops completed, loops becomes 6, which makes FullDuration finite before Goto is
  // given it.
  if (c.loops < 0) c.loops = c.completedLoops + 1;  // an endless tween ends with its current loop
  // A Complete from inside the tween's own onComplete arrives here: the tween is killed, and the
  // outer Goto then finds itself stale and stops.
  if (c.complete) {
    if (c.autoKill) KillCore(c, false);
    return;
  }
  Goto(c, c.FullDuration(), true);
}

void TweenSystem::GotoCore(TweenCore& c, double t) {
  if (!CanControl(c, "Goto")) return;
  Guard guard(*this);
  // t leaves the delay out: with a delay of 0.5, asking for 0.75 renders elapsed 1.25. A paused
  // tween moves but stays paused.
  Goto(c, c.delay + std::max(0.0, t), true);
}

// Children die with their sequence, but their own onKill is not run; KillCore calls only that of
// the tween it was given.
void TweenSystem::MarkKilled(TweenCore& c) {
  c.killed = true;
  c.playing = false;
  for (auto& item : c.items)
    if (TweenCore* ch = At(item.slot); ch && !ch->killed) MarkKilled(*ch);
}

void TweenSystem::KillCore(TweenCore& c, bool complete) {
  if (c.killed) return;
  if (c.parent != kNoSlot) {
    log::Warning("tween: Kill ignored: the tween belongs to a sequence");
    return;
  }
  Guard guard(*this);
  if (complete) {
    CompleteCore(c);
    if (c.killed) return;
  }
  MarkKilled(c);
  collectWanted_ = true;
  if (c.onKill) {
    auto copy = std::move(c.onKill);
    c.onKill = nullptr;
    copy();
  }
}

// ------------------------------------------------------------------ bulk controls

template <class Pred, class Fn>
int TweenSystem::ForEachRoot(Pred pred, Fn fn) {
  Guard guard(*this);
  // Matches are taken first: callbacks may add or end tweens while we go.
  std::vector<Tween> matches;
  auto scan = [&](const std::vector<std::uint32_t>& list) {
    for (std::uint32_t slot : list)
      if (TweenCore* c = At(slot); c && !c->killed && c->parent == kNoSlot && pred(*c)) matches.push_back(TweenOf(*c));
  };
  scan(roots_);
  scan(pending_);
  int n = 0;
  // Handles are resolved again here: a callback run for an earlier match may have killed this one,
  // which is then neither touched nor counted.
  for (Tween& t : matches)
    if (TweenCore* c = t.Core(); c && !c->killed) {
      fn(*c);
      ++n;
    }
  return n;
}

int TweenSystem::CompleteAll() {
  return ForEachRoot([](TweenCore&) { return true; }, [this](TweenCore& c) { CompleteCore(c); });
}

int TweenSystem::KillAll(bool complete) {
  return ForEachRoot([](TweenCore&) { return true; }, [this, complete](TweenCore& c) { KillCore(c, complete); });
}

int TweenSystem::Complete(const TweenId& id) {
  if (id.empty()) return 0;
  return ForEachRoot([&](TweenCore& c) { return c.id == id; }, [this](TweenCore& c) { CompleteCore(c); });
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
  if (id.empty()) return 0;
  return ForEachRoot([&](TweenCore& c) { return c.id == id; },
                     [this, complete](TweenCore& c) { KillCore(c, complete); });
}

// Targets are compared by identity, so asking for a game object does not reach tweens whose target
// is some other component on it.
int TweenSystem::CompleteTweensOf(const Object& target) {
  return ForEachRoot([&](TweenCore& c) { return c.hasTarget && c.target.Get() == Key(target); },
                     [this](TweenCore& c) { CompleteCore(c); });
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
  return ForEachRoot([&](TweenCore& c) { return c.hasTarget && c.target.Get() == Key(target); },
                     [this, complete](TweenCore& c) { KillCore(c, complete); });
}

int TweenSystem::CompleteTweensOf(const Transform& transform) { return CompleteTweensOf(transform.gameObject()); }

int TweenSystem::KillTweensOf(const Transform& transform, bool complete) {
  return KillTweensOf(transform.gameObject(), complete);
}

int TweenSystem::Pause(const TweenId& id) {
  if (id.empty()) return 0;
  return ForEachRoot([&](TweenCore& c) { return c.id == id; }, [this](TweenCore& c) { PauseCore(c); });
}

int TweenSystem::Play(const TweenId& id) {
  if (id.empty()) return 0;
  return ForEachRoot([&](TweenCore& c) { return c.id == id; }, [this](TweenCore& c) { PlayCore(c); });
}

int TweenSystem::PauseTweensOf(const Object& target) {
  return ForEachRoot([&](TweenCore& c) { return c.hasTarget && c.target.Get() == Key(target); },
                     [this](TweenCore& c) { PauseCore(c); });
}

int TweenSystem::PlayTweensOf(const Object& target) {
  return ForEachRoot([&](TweenCore& c) { return c.hasTarget && c.target.Get() == Key(target); },
                     [this](TweenCore& c) { PlayCore(c); });
}

std::vector<Tween> TweenSystem::TweensById(const TweenId& id) const {
  std::vector<Tween> out;
  if (id.empty()) return out;
  for (const auto* list : {&roots_, &pending_})
    for (std::uint32_t slot : *list)
      if (TweenCore* c = At(slot); c && !c->killed && c->parent == kNoSlot && c->id == id) out.push_back(TweenOf(*c));
  return out;
}

std::vector<Tween> TweenSystem::TweensOf(const Object& target) const {
  std::vector<Tween> out;
  const Object* key = Key(target);
  for (const auto* list : {&roots_, &pending_})
    for (std::uint32_t slot : *list)
      if (TweenCore* c = At(slot); c && !c->killed && c->parent == kNoSlot && c->hasTarget && c->target.Get() == key)
        out.push_back(TweenOf(*c));
  return out;
}

bool TweenSystem::IsTweening(const TweenId& id) const {
  for (const Tween& t : TweensById(id))
    if (t.IsPlaying()) return true;
  return false;
}

bool TweenSystem::IsTweening(const Object& target) const {
  for (const Tween& t : TweensOf(target))
    if (t.IsPlaying()) return true;
  return false;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&roots_, &pending_})
    for (std::uint32_t slot : *list)
      if (TweenCore* c = At(slot); c && !c->killed && c->parent == kNoSlot) ++n;
  return n;
}

int TweenSystem::PlayingCount() const {
  int n = 0;
  for (const auto* list : {&roots_, &pending_})
    for (std::uint32_t slot : *list)
      if (TweenCore* c = At(slot); c && !c->killed && c->parent == kNoSlot && c->playing && !c->complete) ++n;
  return n;
}

void TweenSystem::SetCapacity(int tweens, int sequences) {
  std::size_t n = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
  pool_->slots.reserve(n);
  pool_->freeSlots.reserve(n);
  roots_.reserve(n);
}

// ------------------------------------------------------------------ sequences

void TweenSystem::ShiftSequence(TweenCore& seq, double by) {
  for (auto& item : seq.items) item.at += by;
  seq.duration += by;
  seq.lastInsertAt += by;
}

void TweenSystem::AddToSequence(TweenCore& seq, const TweenHandle& child, double at, bool prepend) {
  if (seq.killed) return;
  if (seq.started) {
    log::Warning("tween: a sequence cannot take new items once it has started");
    return;
  }
  TweenCore* ch = child.Core();
  if (!ch || ch->killed) {
    log::Warning("tween: a dead tween cannot join a sequence");
    return;
  }
  // A started tween has already written values and counted time of its own, and one that has a
  // parent would be driven by two sequences.
  if (ch == &seq || ch->parent != kNoSlot || ch->started) {
    log::Warning("tween: only a fresh top-level tween can join a sequence");
    return;
  }
  for (std::uint32_t p = seq.parent; p != kNoSlot;) {  // no cycles through nested sequences
    TweenCore* up = At(p);
    if (!up) break;
    if (up == ch) return;
    p = up->parent;
  }
  if (ch->loops < 0) {
    log::Warning("tween: an endless tween inside a sequence plays once");
    ch->loops = 1;
  }
  double full = ch->FullDuration();
  // Prepending 0.25 s to a 0.5 s sequence moves its items 0.25 later and its length to 0.75; the
  // new child then takes time 0.
  if (prepend) {
    ShiftSequence(seq, full);
    at = 0;
  }
  ch->parent = seq.slot;
  ch->playing = true;
  collectWanted_ = true;  // leaves the top-level list
  seq.items.push_back({std::max(0.0, at), ch->slot, nullptr, seq.nextOrder++});
  seq.itemsSorted = false;
  seq.lastInsertAt = std::max(0.0, at);
  seq.duration = std::max(seq.duration, std::max(0.0, at) + full);
}

void TweenSystem::AddCallbackToSequence(TweenCore& seq, double at, std::function<void()> fn, bool prepend) {
  if (seq.killed || !fn) return;
  if (seq.started) {
    log::Warning("tween: a sequence cannot take new items once it has started");
    return;
  }
  (void)prepend;
  seq.items.push_back({std::max(0.0, at), kNoSlot, std::move(fn), seq.nextOrder++});
  seq.itemsSorted = false;
  seq.duration = std::max(seq.duration, std::max(0.0, at));
}

// ------------------------------------------------------------------ freeing

void TweenSystem::Free(std::uint32_t slot) {
  auto& s = pool_->slots[slot];
  if (!s.core) return;
  for (auto& item : s.core->items)
    if (item.slot != kNoSlot) Free(item.slot);
  // Keeps the outcome so that it can still be asked for once the record is gone; raising the
  // generation then makes handles to this tween stale. A slot remembers only its latest outcome.
  s.endedGeneration = s.generation;
  s.endedCompleted = s.core->complete;
  ++s.generation;
  auto dying = std::move(s.core);  // its callbacks are dropped after the slot is clear
  pool_->freeSlots.push_back(slot);
}

void TweenSystem::Collect() {
  if (!collectWanted_) return;
  collectWanted_ = false;
  auto sweep = [this](std::vector<std::uint32_t>& list) {
    std::vector<std::uint32_t> keep;
    keep.reserve(list.size());
    for (std::uint32_t slot : list) {
      TweenCore* c = At(slot);
      if (!c) continue;
      // Tested before killed, so a child of a killed sequence is left for Free to release along
      // with that sequence.
      if (c->parent != kNoSlot) continue;  // now owned by its sequence
      if (c->killed) {
        Free(slot);
        continue;
      }
      keep.push_back(slot);
    }
    list.swap(keep);
  };
  sweep(roots_);
  sweep(pending_);
}

// ------------------------------------------------------------------ free functions

int KillTweens(const Transform& transform, bool complete) {
  return TweenSystem::Of(transform.gameObject().engine()).KillTweensOf(transform, complete);
}
int CompleteTweens(const Transform& transform) {
  return TweenSystem::Of(transform.gameObject().engine()).CompleteTweensOf(transform);
}
int KillTweens(const Component& target, bool complete) {
  return TweenSystem::Of(target.engine()).KillTweensOf(target, complete);
}
int CompleteTweens(const Component& target) { return TweenSystem::Of(target.engine()).CompleteTweensOf(target); }

}  // namespace engine
