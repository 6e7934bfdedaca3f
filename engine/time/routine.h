#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Blink(Component& self) {
//     co_await WaitSeconds(0.5f, TimeStream::Scaled);   // game time
//     co_await WaitSeconds(1.f, TimeStream::Real);
//     bool ok = co_await WaitUntil([&] { return ready; }, 3.f, TimeStream::Real);  // false on timeout
//     co_await Other();                       // nested routine, runs at once
//   }
//   component.StartRoutine(Blink(*this));
//
// Every wait suspends until at least the next frame's routine step. Killing a routine
// (StopRoutine, deactivating or destroying its object) destroys its frame; a routine
// that kills itself is destroyed once it next suspends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/time/time.h"

namespace engine {

class Component;
class RoutineScheduler;

// A wait object with a per-frame keep-waiting test (the engine asks it once per frame).
class YieldInstruction {
 public:
  virtual ~YieldInstruction() = default;
  virtual bool KeepWaiting() = 0;
};

enum class WaitKind { None, NextFrame, Seconds, Until, Custom, Frames };

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Ref<Component> ownerRef;
  std::coroutine_handle<> root;         // owned
  std::coroutine_handle<> resumePoint;  // innermost suspended coroutine
  WaitKind kind = WaitKind::None;
  TimeStream stream = TimeStream::Scaled;
  double until = 0;
  std::int64_t framesLeft = 0;
  std::function<bool()> predicate;
  bool hasTimeout = false;
  float timeout = 0;
  float elapsed = 0;
  bool timedOut = false;
  YieldInstruction* custom = nullptr;
  std::int64_t lastFrame = -1;
  bool running = false;
  bool killed = false;
  bool done = false;
  bool failed = false;  // a routine of the chain threw: the chain ends, nothing resumes
  ~RoutineState();
  void DestroyFrames();
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation && !(p.state && p.state->failed)) {
          if (p.state) p.state->resumePoint = p.continuation;
          return p.continuation;
        }
        if (p.state) p.state->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  ~Routine() { if (h_) h_.destroy(); }
  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it at once as a child; the parent continues when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      if (child.promise().state) child.promise().state->resumePoint = child;
      return child;
    }
    void await_resume() noexcept {}
  };
  Awaiter operator co_await() & { return {h_}; }
  Awaiter operator co_await() && { return {h_}; }

 private:
  Handle h_;
};

namespace detail {
template <class P>
RoutineState* StateOf(std::coroutine_handle<P> h) {
  return h.promise().state;
}
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// One frame.
struct NextFrame : detail::WaitBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (auto* s = detail::StateOf(h)) { s->resumePoint = h; s->kind = WaitKind::NextFrame; }
  }
};

// A number of frames (1 is the same as NextFrame).
struct WaitFrames : detail::WaitBase {
  std::int64_t frames;
  explicit WaitFrames(std::int64_t n) : frames(n < 1 ? 1 : n) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (auto* s = detail::StateOf(h)) { s->resumePoint = h; s->kind = WaitKind::Frames; s->framesLeft = frames; }
  }
};

double StreamNow(RoutineState* s, TimeStream stream);

// Seconds on the stream named at the call: game time (stands still at time scale 0) or real time.
struct WaitSeconds : detail::WaitBase {
  float seconds;
  TimeStream stream;
  WaitSeconds(float s, TimeStream ts) : seconds(s), stream(ts) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (auto* s = detail::StateOf(h)) {
      s->resumePoint = h;
      s->kind = WaitKind::Seconds;
      s->stream = stream;
      s->until = StreamNow(s, stream) + seconds;
    }
  }
};

// Until the predicate holds; with a timeout (seconds on the stream named at the call) it gives
// false when it ran out.
struct WaitUntil {
  std::function<bool()> predicate;
  bool hasTimeout = false;
  float timeout = 0;
  TimeStream timeoutStream = TimeStream::Scaled;
  RoutineState* state = nullptr;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  WaitUntil(std::function<bool()> p, float timeoutSeconds, TimeStream ts)
      : predicate(std::move(p)), hasTimeout(true), timeout(timeoutSeconds), timeoutStream(ts) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    state = detail::StateOf(h);
    if (state) {
      state->resumePoint = h;
      state->kind = WaitKind::Until;
      state->predicate = predicate;
      state->hasTimeout = hasTimeout;
      state->timeout = timeout;
      state->stream = timeoutStream;
      state->elapsed = 0;
      state->timedOut = false;
    }
  }
  bool await_resume() const noexcept { return !(state && state->timedOut); }
};

inline WaitUntil WaitWhile(std::function<bool()> p) {
  return WaitUntil([p = std::move(p)] { return !p(); });
}

// A wait object asked once per frame whether to keep waiting. The caller keeps it alive.
struct WaitFor : detail::WaitBase {
  YieldInstruction* instruction;
  explicit WaitFor(YieldInstruction* i) : instruction(i) {}
  explicit WaitFor(YieldInstruction& i) : instruction(&i) {}
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (auto* s = detail::StateOf(h)) { s->resumePoint = h; s->kind = WaitKind::Custom; s->custom = instruction; }
  }
};

// Owned by the engine; ticks every routine once per frame after update.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
  void Tick();
  void Kill(const std::shared_ptr<RoutineState>& s);
  void KillAll();
  std::size_t Count() const { return states_.size(); }
  const Time& time() const { return time_; }

 private:
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
