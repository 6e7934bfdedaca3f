#pragma once
// Handles to tweens and sequences. A tween lives in the engine's TweenSystem; what game code
// holds is a weak, generation-checked handle: once the tween has been killed (or has
// completed and killed itself) every handle to it reads as inactive and its controls do
// nothing, even if the slot has been reused by a newer tween.
//
//   Tween t = LocalMove(transform(), {0, 1, 0}, 0.5f)
//                 .SetEase(Ease::OutBack)
//                 .SetUpdate(TimeStream::Real)   // game time unless told otherwise
//                 .SetLink(gameObject())
//                 .OnComplete([this] { ... });
//   co_await t;                                  // inside a Routine: resumes when it ends
//
// Settings are meant for a fresh tween, before its first frame; changing the duration-like
// settings of a running tween takes effect from its current position.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;
class AnimationCurve;
class TweenSystem;
class Tween;

namespace detail {
struct TweenCore;
struct TweenPool;
}  // namespace detail

// A tween's id: a text or a number (ids of different kinds never match).
class TweenId {
 public:
  TweenId() = default;
  TweenId(const char* text) : value_(std::string(text ? text : "")) {}
  TweenId(std::string text) : value_(std::move(text)) {}
  TweenId(std::string_view text) : value_(std::string(text)) {}
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  TweenId(I number) : value_(static_cast<std::int64_t>(number)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  std::string ToString() const;
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, std::string, std::int64_t> value_;
};

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

enum class RotateMode {
  Fast,           // the shortest way to the end angles (never more than half a turn per axis)
  FastBeyond360,  // the end angles as given: 720 about z is two whole turns
  WorldAxisAdd,   // adds the angles about the world axes
  LocalAxisAdd,   // adds the angles about the object's own axes
};

// What a linked object's state does to the tween.
enum class LinkBehaviour {
  KillOnDestroy,   // killed when the object is destroyed
  KillOnDisable,   // killed when the object is destroyed or becomes inactive
  PauseOnDisable,  // stands still while the object is inactive; killed when it is destroyed
};

// Waits for a tween to end (complete or be killed). A YieldInstruction, so a Routine can
// `co_await` it directly or through WaitFor; `co_await` gives true when the tween completed
// and false when it was killed. Like every wait it suspends until at least the next frame.
class TweenAwaiter : public YieldInstruction {
 public:
  TweenAwaiter(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t generation);
  bool KeepWaiting() override;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (auto* s = detail::StateOf(h)) {
      s->resumePoint = h;
      s->kind = WaitKind::Custom;
      s->custom = this;
    }
  }
  bool await_resume() const;

 private:
  std::weak_ptr<detail::TweenPool> pool_;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

// Queries and controls shared by tweens and sequences.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: created and not killed (a completed tween kills itself unless auto-kill is off).
  bool IsActive() const;
  bool IsPlaying() const;   // active, not paused, not complete
  bool IsComplete() const;  // reached its end (only observable with auto-kill off)
  bool IsNested() const;    // inside a sequence, which controls it
  // True once a tween that this handle named has ended by completing (not by a kill).
  bool WasCompleted() const;

  // Time played, without the delay: over all loops, or within the current loop.
  float Elapsed() const;
  float LoopElapsed() const;
  float ElapsedDelay() const;
  float Duration() const;       // one loop
  float TotalDuration() const;  // all loops, without the delay; infinity for endless loops
  float ElapsedPercentage() const;  // 0..1 of all loops (of the current loop when endless)
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  TweenId Id() const;

  void Play();
  void Pause();
  void TogglePause();
  void Restart();   // from the start, delay included, and plays
  void Rewind();    // back to the start values, paused
  void Complete();  // jumps to the end (an endless tween ends with its current loop); callbacks run
  void Kill(bool complete = false);
  void Goto(float seconds);  // a position without the delay; a later position runs the callbacks on the way

  // Routines: `co_await tween;` or `co_await tween.WaitForCompletion();`.
  TweenAwaiter WaitForCompletion() const { return TweenAwaiter(pool_, slot_, gen_); }
  TweenAwaiter operator co_await() const { return WaitForCompletion(); }

  bool operator==(const TweenHandle& o) const { return slot_ == o.slot_ && gen_ == o.gen_ && !pool_.owner_before(o.pool_) && !o.pool_.owner_before(pool_); }
  explicit operator bool() const { return IsActive(); }

 protected:
  friend class TweenSystem;
  friend class Sequence;
  TweenHandle(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t gen)
      : pool_(std::move(pool)), slot_(slot), gen_(gen) {}

  detail::TweenCore* Core() const;  // null once the tween is gone
  TweenSystem* System() const;

  void SetDelayImpl(float seconds);
  void SetLoopsImpl(int loops, LoopType type);
  void SetEaseImpl(Ease ease);
  void SetEaseImpl(const AnimationCurve& curve);
  void SetEaseImpl(std::function<float(float)> ease);
  void SetIdImpl(TweenId id);
  void SetTargetImpl(Object& target);
  void SetLinkImpl(GameObject& object, LinkBehaviour behaviour);
  void SetUpdateImpl(TimeStream stream);
  void SetTimeScaleImpl(float scale);
  void SetAutoKillImpl(bool autoKill);
  void SetRelativeImpl();
  void FromImpl();
  enum class Callback { Start, Play, Pause, Update, StepComplete, Complete, Kill, Rewind };
  void SetCallbackImpl(Callback which, std::function<void()> fn);

  std::weak_ptr<detail::TweenPool> pool_;
  std::uint32_t slot_ = 0;
  std::uint32_t gen_ = 0;
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  TweenSettings() = default;

  Self& SetDelay(float seconds) { SetDelayImpl(seconds); return self(); }
  // loops: the number of plays, -1 for endless (0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) { SetLoopsImpl(loops, type); return self(); }
  Self& SetEase(Ease ease) { SetEaseImpl(ease); return self(); }
  // A keyed curve as the ease, read over 0 .. its last key's time (the curve is copied).
  Self& SetEase(const AnimationCurve& curve) { SetEaseImpl(curve); return self(); }
  Self& SetEase(std::function<float(float)> ease) { SetEaseImpl(std::move(ease)); return self(); }
  Self& SetId(TweenId id) { SetIdImpl(std::move(id)); return self(); }
  // What KillTweensOf / CompleteTweensOf match, and a life binding: the tween is killed
  // when the target is destroyed.
  Self& SetTarget(Object& target) { SetTargetImpl(target); return self(); }
  Self& SetLink(GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    SetLinkImpl(object, behaviour);
    return self();
  }
  // Game time (the default, stands still at time scale 0) or real time.
  Self& SetUpdate(TimeStream stream) { SetUpdateImpl(stream); return self(); }
  Self& SetTimeScale(float scale) { SetTimeScaleImpl(scale); return self(); }
  // Off: a completed tween stays (complete, not playing) until it is killed.
  Self& SetAutoKill(bool autoKill) { SetAutoKillImpl(autoKill); return self(); }
  // The end value is an offset from the start value.
  Self& SetRelative() { SetRelativeImpl(); return self(); }
  // Jumps to the end value now and tweens back to the current value.
  Self& From() { FromImpl(); return self(); }

  Self& OnStart(std::function<void()> fn) { SetCallbackImpl(Callback::Start, std::move(fn)); return self(); }
  Self& OnPlay(std::function<void()> fn) { SetCallbackImpl(Callback::Play, std::move(fn)); return self(); }
  Self& OnPause(std::function<void()> fn) { SetCallbackImpl(Callback::Pause, std::move(fn)); return self(); }
  Self& OnUpdate(std::function<void()> fn) { SetCallbackImpl(Callback::Update, std::move(fn)); return self(); }
  Self& OnStepComplete(std::function<void()> fn) { SetCallbackImpl(Callback::StepComplete, std::move(fn)); return self(); }
  Self& OnComplete(std::function<void()> fn) { SetCallbackImpl(Callback::Complete, std::move(fn)); return self(); }
  Self& OnKill(std::function<void()> fn) { SetCallbackImpl(Callback::Kill, std::move(fn)); return self(); }
  Self& OnRewind(std::function<void()> fn) { SetCallbackImpl(Callback::Rewind, std::move(fn)); return self(); }

 protected:
  TweenSettings(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t gen)
      : TweenHandle(std::move(pool), slot, gen) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenSystem;
  friend class Sequence;
  Tween(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t gen)
      : TweenSettings<Tween>(std::move(pool), slot, gen) {}
};

// A timeline of tweens and callbacks. Items are added before the sequence's first frame; a
// tween added to a sequence belongs to it (its own loops, delay and ease still apply, as they
// are when it is added; its time stream, link and controls are the sequence's).
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandle& tween);
  Sequence& Prepend(const TweenHandle& tween);
  // At the start time of the tween appended, joined or inserted last.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
  Sequence& JoinCallback(std::function<void()> fn);

  operator Tween() const { return Tween(pool_, slot_, gen_); }

 private:
  friend class TweenSystem;
  Sequence(std::weak_ptr<detail::TweenPool> pool, std::uint32_t slot, std::uint32_t gen)
      : TweenSettings<Sequence>(std::move(pool), slot, gen) {}
};

}  // namespace engine
