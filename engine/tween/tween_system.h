#pragma once
// The owner of every tween: an engine System ticked in Phase::Tweens (after routines, before
// late update). Game-time tweens advance by the frame's scaled delta, real-time ones by the
// real delta, each times its own time scale.
//
// Rules that callers can lean on:
// - A tween made during the tween tick (in another tween's callback) starts in the next
//   tick; one made earlier in the frame (in Update or a routine) advances in this frame's tick.
// - Killing only marks a tween; its record is freed after the tick, or after the outermost
//   control call, so a tween that kills or completes itself (or any other) from inside its
//   own callback never pulls memory from under the code that called the callback.
// - A tween with a target or a link is killed (OnKill runs) in the first tick after its
//   object is destroyed, before anything writes to it.
// - Filters by id or target match top-level tweens only: a tween inside a sequence belongs
//   to the sequence.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Transform;

class TweenSystem final : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The engine's tween system, made on first use.
  static TweenSystem& Of(Engine& engine);

  void Tick(Engine& engine) override;

  // Each returns how many top-level tweens it affected. A rectangle (ui::RectTransform)
  // stands for its object, as a transform does.
  int CompleteAll();                      // completion callbacks run
  int KillAll(bool complete = false);
  int Complete(const TweenId& id);
  int Kill(const TweenId& id, bool complete = false);
  int CompleteTweensOf(const Object& target);
  int KillTweensOf(const Object& target, bool complete = false);
  int CompleteTweensOf(const Transform& transform);  // the transform's object
  int KillTweensOf(const Transform& transform, bool complete = false);
  int Pause(const TweenId& id);
  int Play(const TweenId& id);
  int PauseTweensOf(const Object& target);
  int PlayTweensOf(const Object& target);

  // Alive and playing (a paused tween is not tweening).
  bool IsTweening(const TweenId& id) const;
  bool IsTweening(const Object& target) const;
  std::vector<Tween> TweensById(const TweenId& id) const;
  std::vector<Tween> TweensOf(const Object& target) const;
  int ActiveCount() const;   // top-level tweens alive
  int PlayingCount() const;
  // Room made in advance for that many tweens (the store grows on its own past it).
  void SetCapacity(int tweens, int sequences);

  Engine& engine() const { return *engine_; }

  // Creation, for the factories (tweens.h): a tween over `duration` seconds driven by a plugin.
  Tween Create(std::unique_ptr<detail::TweenPlugin> plugin, float duration);
  // A tween that only counts time (for delayed calls and waits).
  Tween CreateEmpty(float duration);
  Sequence CreateSequence();

 private:
  friend class TweenHandle;
  friend class Sequence;
  friend class TweenAwaiter;

  struct Guard {
    explicit Guard(TweenSystem& s) : system(s) { ++system.depth_; }
    ~Guard() {
      if (--system.depth_ == 0) system.Collect();
    }
    TweenSystem& system;
  };

  detail::TweenCore* At(std::uint32_t slot) const;
  std::uint32_t Allocate(std::unique_ptr<detail::TweenCore> core);
  template <class H>
  H HandleOf(const detail::TweenCore& c) const;
  Tween TweenOf(const detail::TweenCore& c) const;

  bool Alive(detail::TweenCore& c);  // target and link still there
  bool Goto(detail::TweenCore& c, double t, bool fire);
  bool RenderSequence(detail::TweenCore& s, std::uint64_t epoch, int fromLoop, double fromPos, bool first, int toLoop,
                      double toPos, bool backwards, bool fire);
  bool Span(detail::TweenCore& s, std::uint64_t epoch, double from, double to, bool fire, bool inclusive);
  float EaseOf(const detail::TweenCore& c, float fraction) const;

  void PlayCore(detail::TweenCore& c);
  void PauseCore(detail::TweenCore& c);
  void RestartCore(detail::TweenCore& c);
  void RewindCore(detail::TweenCore& c);
  void CompleteCore(detail::TweenCore& c);
  void KillCore(detail::TweenCore& c, bool complete);
  void MarkKilled(detail::TweenCore& c);
  void GotoCore(detail::TweenCore& c, double t);
  bool CanControl(const detail::TweenCore& c, const char* what) const;

  void AddToSequence(detail::TweenCore& seq, const TweenHandle& child, double at, bool prepend);
  void AddCallbackToSequence(detail::TweenCore& seq, double at, std::function<void()> fn, bool prepend);
  void ShiftSequence(detail::TweenCore& seq, double by);

  template <class Pred, class Fn>
  int ForEachRoot(Pred pred, Fn fn);
  void Collect();
  void Free(std::uint32_t slot);

  std::shared_ptr<detail::TweenPool> pool_;
  std::vector<std::uint32_t> roots_;    // top-level tweens, in creation order
  std::vector<std::uint32_t> pending_;  // made during the tick; join roots_ after it
  Engine* engine_ = nullptr;
  bool ticking_ = false;
  int depth_ = 0;
  bool collectWanted_ = false;
};

// ---- controls by target, for game code holding a transform or component

int KillTweens(const Transform& transform, bool complete = false);
int CompleteTweens(const Transform& transform);
int KillTweens(const Component& target, bool complete = false);
int CompleteTweens(const Component& target);

}  // namespace engine
