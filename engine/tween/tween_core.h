#pragma once
// Inside of the tween system: the record behind a handle and the plugins that read and
// write a typed target. Game code uses tween.h and tweens.h; this header is for the
// factories that make new kinds of tween.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

inline constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

// Reads the start value of a typed target and writes eased values to it. Plugins hold
// their target by weak handle and do nothing once it is gone.
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Once, when the tween first starts (after its delay): the start value is read here, so
  // a tween that follows another in a sequence starts where the other ended.
  virtual void Startup(bool relative) = 0;
  // Writes the value at eased fraction e; `loops` whole incremental loops add their change.
  virtual void Apply(float e, int loops) = 0;
  // Jumps to the end value now and swaps the ends; false when this kind cannot.
  virtual bool MakeFrom(bool /*relative*/) { return false; }
};

// Interpolation of the tweenable value types.
template <class T>
struct TweenMath {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Scale(const T& a, float s) { return a * s; }
};
template <>
struct TweenMath<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

// A value read and written through a getter and a setter (the getter is optional when the
// start value is given).
template <class T>
class ValuePlugin final : public TweenPlugin {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  ValuePlugin(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  ValuePlugin(T start, Setter set, T end) : set_(std::move(set)), start_(start), end_(end), fixedStart_(true) {}

  void Startup(bool relative) override {
    if (!fixedStart_ && get_) start_ = get_();
    if (relative) end_ = TweenMath<T>::Add(start_, end_);
  }
  void Apply(float e, int loops) override {
    if (!set_) return;
    T v = TweenMath<T>::Lerp(start_, end_, e);
    if (loops != 0) v = TweenMath<T>::Add(v, TweenMath<T>::Scale(TweenMath<T>::Sub(end_, start_), static_cast<float>(loops)));
    set_(v);
  }
  bool MakeFrom(bool relative) override {
    T current = fixedStart_ || !get_ ? start_ : get_();
    T from = relative ? TweenMath<T>::Add(current, end_) : end_;
    start_ = from;
    end_ = current;
    fixedStart_ = true;
    if (set_) set_(from);
    return true;
  }

 private:
  Getter get_;
  Setter set_;
  T start_{};
  T end_{};
  bool fixedStart_ = false;
};

struct SequenceItem {
  double at = 0;
  std::uint32_t slot = kNoSlot;        // a nested tween, or
  std::function<void()> callback;      // a callback at `at`
  std::size_t order = 0;               // insertion order, to keep equal times stable
};

struct TweenCore {
  bool isSequence = false;
  std::uint32_t slot = kNoSlot;
  std::uint32_t parent = kNoSlot;  // the sequence that owns it

  // settings
  double delay = 0;
  double duration = 0;  // one loop; a sequence's is the end of its last item
  int loops = 1;        // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;
  std::function<float(float)> customEase;
  TimeStream stream = TimeStream::Scaled;
  float timeScale = 1;
  TweenId id;
  bool autoKill = true;
  bool relative = false;
  bool hasTarget = false;
  Ref<Object> target;
  bool hasLink = false;
  Ref<GameObject> link;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;

  std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;

  // state
  bool playing = true;
  bool started = false;  // past its delay once: start values read, OnStart fired
  bool complete = false;
  bool killed = false;
  bool fromApplied = false;
  double elapsed = 0;  // since the (re)start, delay included
  int completedLoops = 0;
  std::uint64_t epoch = 0;  // bumped by every render; a callback that re-renders or ends the tween shows here

  std::unique_ptr<TweenPlugin> plugin;

  // sequence
  std::vector<SequenceItem> items;
  double lastInsertAt = 0;
  std::size_t nextOrder = 0;
  bool itemsSorted = false;

  double FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
  }
};

struct TweenPool {
  struct Slot {
    std::unique_ptr<TweenCore> core;
    std::uint32_t generation = 1;
    std::uint32_t endedGeneration = 0;  // the last generation that ended here, and how
    bool endedCompleted = false;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  TweenSystem* system = nullptr;

  TweenCore* Get(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return slots[slot].core.get();
  }
};

}  // namespace engine::detail
