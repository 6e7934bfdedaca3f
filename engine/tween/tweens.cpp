/*
 * Builds the tweens callers use to animate transforms, interface rectangles, images, canvas groups
 * and the engine's time scale. Most functions wrap a property in a getter and a setter that hold a
 * weak handle to the object, so a tween that outlives its target writes nothing. These go into a
 * plugin whose Startup records the starting state and whose Apply writes the value for an eased
 * progress e. Turns, jumps, punches and shakes have plugins of their own here, while plain values
 * use ValuePlugin. Punch and shake waypoints are worked out when the tween is created, but the
 * value they are added to is read at Startup.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

using detail::TweenPlugin;
using detail::ValuePlugin;

// ---------------------------------------------------------------- accessors by weak handle

template <class T>
using Get = std::function<T()>;
template <class T>
using Set = std::function<void(T)>;

// Shared last step for tweens on an object: the engine that owns the object supplies the tween
// system, and the object is set as target, the same key that KillTweens and CompleteTweens look
// up.
Tween Make(GameObject& target, std::unique_ptr<TweenPlugin> plugin, float duration) {
  return TweenSystem::Of(target.engine()).Create(std::move(plugin), duration).SetTarget(target);
}

template <class T>
Tween MakeValue(GameObject& target, Get<T> get, Set<T> set, T end, float duration) {
  return Make(target, std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end), duration);
}

// Reads and writes one part of a transform through a weak handle to its object.
struct TransformAccess {
  Ref<GameObject> obj;
  // Resolved again on every call and null once the object is gone, so callers test the result and
  // use it at once instead of storing it.
  Transform* get() const { return obj ? &obj->transform() : nullptr; }
};

// Returns a reference into v, so the same helper serves for reading and for assigning one
// component. Any index other than 0 or 1 selects z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Brings an angle difference into the range above -180 up to and including 180. fmod keeps the
// sign and leaves a value strictly between -360 and 360, so one correction is enough: 350 becomes
// -10, -190 becomes 170, and -180 becomes 180.
float WrapSigned180(float d) {
  d = std::fmod(d, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Euler angles scaled component-wise (for "by" rotations about axes).
Vector3 Scaled(Vector3 v, float s) { return v * s; }

// ---------------------------------------------------------------- rotation

class RotatePlugin final : public TweenPlugin {
 public:
  // The meaning of end depends on the mode: a target orientation in Euler degrees for the two Fast
  // modes, an amount to turn for the two add modes.
  RotatePlugin(TransformAccess t, Vector3 end, RotateMode mode, bool local) : t_(t), end_(end), mode_(mode), local_(local) {}

  // Records the start pose and turns end_ into the pair e0_ and e1_ that Apply works from. The
  // relative flag matters only to the Fast modes, since the add modes are relative by nature.
  void Startup(bool relative) override {
    Transform* t = t_.get();
    if (!t) return;
    q0_ = local_ ? t->localRotation() : t->rotation();
    // Kept in world space whatever local_ says, because WorldAxisAdd writes the world rotation for
    // both local and world tweens.
    w0_ = t->rotation();
    e0_ = q0_.EulerAngles();
    switch (mode_) {
      case RotateMode::Fast: {
        Vector3 target = relative ? e0_ + end_ : end_;
        // Each axis takes the shorter way round. From 350 to 10 the difference is -340, which
        // wraps to 20, so e1_ becomes 370 and the turn runs forward through 360 instead of 340
        // degrees back.
        e1_ = {e0_.x + WrapSigned180(target.x - e0_.x), e0_.y + WrapSigned180(target.y - e0_.y),
               e0_.z + WrapSigned180(target.z - e0_.z)};
        break;
      }
      // No wrapping here, so the angles are followed literally: from 0 to 720 makes two full
      // turns.
      case RotateMode::FastBeyond360:
        e1_ = relative ? e0_ + end_ : end_;
        break;
      case RotateMode::WorldAxisAdd:
      case RotateMode::LocalAxisAdd:
        e1_ = end_;  // the amount to add
        break;
    }
  }

  // Computes the rotation from the recorded start each time instead of adding to the current one,
  // so calls do not accumulate error and may come with any e.
  void Apply(float e, int loops) override {
    Transform* t = t_.get();
    if (!t) return;
    Quaternion q;
    // Each counted loop adds one whole turn amount, so the motion carries on from where the last
    // loop ended. For a turn from 0 to 90 with e at 0.5 and loops at 2, k is 2.5 and the angle is
    // 225.
    float k = e + static_cast<float>(loops);
    switch (mode_) {
      case RotateMode::Fast:
      case RotateMode::FastBeyond360:
        // Blends the angles and only then builds the quaternion. Blending quaternions would lose
        // turns beyond 180 degrees. Nothing is clamped, so an ease that overshoots swings past the
        // end.
        q = Quaternion::Euler(e0_ + (e1_ - e0_) * k);
        break;
      case RotateMode::LocalAxisAdd:
        // The added turn is on the right of the product, so it happens about the object's own axes
        // as they stood at the start.
        q = q0_ * Quaternion::Euler(Scaled(e1_, k));
        break;
      // Leaves the method here, because the write after the switch follows local_ and uses q,
      // which this mode does not set.
      case RotateMode::WorldAxisAdd:
        // About the world axes, whatever the parent's rotation.
        t->SetRotation(Quaternion::Euler(Scaled(e1_, k)) * w0_);
        return;
    }
    // Must write in the same space that Startup or MakeFrom read from, or the object would jump on
    // the first update when its parent is rotated.
    if (local_) t->SetLocalRotation(q);
    else t->SetRotation(q);
  }

  // Sets up a tween that runs from the given angles to the present ones. It fills e0_ and e1_
  // itself and needs neither q0_ nor w0_, because the Fast modes do not read those in Apply. False
  // means nothing was changed.
  bool MakeFrom(bool relative) override {
    // The add modes hold only an amount to turn, not an orientation that could serve as a starting
    // point.
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) return false;
    Transform* t = t_.get();
    if (!t) return false;
    Vector3 current = (local_ ? t->localRotation() : t->rotation()).EulerAngles();
    Vector3 from = relative ? current + end_ : end_;
    // Start at `from` and tween back to where it was.
    e0_ = from;
    // The shorter way again, now measured from the new start: from 10 back to a current 350 the
    // difference 340 wraps to -20, so the end is -10. FastBeyond360 keeps the current angles
    // unwrapped.
    e1_ = mode_ == RotateMode::Fast
              ? Vector3{from.x + WrapSigned180(current.x - from.x), from.y + WrapSigned180(current.y - from.y),
                        from.z + WrapSigned180(current.z - from.z)}
              : current;
    // Puts the object at the starting angles at once, so it is not seen in its old pose until the
    // next update.
    Apply(0, 0);
    return true;
  }

 private:
  TransformAccess t_;
  Vector3 end_;
  RotateMode mode_;
  bool local_;
  // q0_ is in the space chosen by local_, w0_ is in world space.
  Quaternion q0_, w0_;
  // Degrees. e1_ may lie outside 0 to 360 on purpose, since the size and sign of e1_ - e0_ decide
  // how far and which way to turn. In the add modes e1_ is the amount itself.
  Vector3 e0_, e1_;
};

// Turns straight from the start orientation to the end by spherical interpolation, with no Euler
// angles involved, so it cannot express more than one turn.
class QuaternionPlugin final : public TweenPlugin {
 public:
  QuaternionPlugin(TransformAccess t, Quaternion end, bool local) : t_(t), end_(end), local_(local) {}
  void Startup(bool) override {
    if (Transform* t = t_.get()) q0_ = local_ ? t->localRotation() : t->rotation();
  }
  void Apply(float e, int) override {
    Transform* t = t_.get();
    if (!t) return;
    // With e clamped, an ease that runs past 1 or below 0 holds at the end or start orientation
    // instead of overshooting.
    Quaternion q = Quaternion::Slerp(q0_, end_, std::clamp(e, 0.f, 1.f));
    if (local_) t->SetLocalRotation(q);
    else t->SetRotation(q);
  }

 private:
  TransformAccess t_;
  Quaternion end_;
  bool local_;
  Quaternion q0_;
};

// ---------------------------------------------------------------- offsets: punch and shake

// A path of offsets from the start value through waypoints, smoothed between them, ending at 0.
struct OffsetPath {
  std::vector<Vector3> points;  // first is 0, last is 0

  // Spreads e evenly over the gaps between points. With 5 points and e at 0.6, x is 2.4, so it is
  // between points 2 and 3 with f at 0.4, which the cosine turns into a blend of about 0.35.
  Vector3 At(float e) const {
    // Also protects the unsigned size() - 2 below from wrapping round.
    if (points.size() < 2) return {};
    float x = std::clamp(e, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    // At e = 1, x equals the index of the last point. Holding i one below it keeps i + 1 in range,
    // and f becomes 1, which yields the last point exactly.
    std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
    float f = x - static_cast<float>(i);
    float s = (1 - std::cos(f * kPi)) / 2;  // eases in and out of each waypoint
    return Vector3::LerpUnclamped(points[i], points[i + 1], s);
  }
};

// Treats vibrato as waypoints per second: 10 over 0.5 seconds gives 5. Short or zero durations and
// negative inputs still give 2, so a path has waypoints between its two zeros and PunchPath and
// ShakePath never divide by zero.
int Segments(int vibrato, float duration) {
  float n = static_cast<float>(std::max(0, vibrato)) * std::max(0.f, duration);
  return std::clamp(static_cast<int>(n), 2, 10000);
}

// Alternates between full swings along punch and return swings scaled by elasticity, both
// shrinking linearly. With n = 4 and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125. At
// elasticity 0 the return swings stop at the start value instead of passing it.
OffsetPath PunchPath(Vector3 punch, float duration, int vibrato, float elasticity) {
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  int n = Segments(vibrato, duration);
  OffsetPath p;
  p.points.push_back({});
  for (int k = 0; k < n; ++k) {
    float strength = 1 - static_cast<float>(k) / static_cast<float>(n);
    float sign = k % 2 == 0 ? 1.f : -elasticity;
    p.points.push_back(punch * (strength * sign));
  }
  p.points.push_back({});
  return p;
}

// Picks a random first direction, then makes each later waypoint swing roughly opposite to the one
// before. All random numbers are drawn here, so a finished path is fixed and the same e gives the
// same offset every time. Planar paths keep z at 0.
OffsetPath ShakePath(Random& rng, Vector3 strength, float duration, int vibrato, float randomness, ShakeFade fade,
                     bool planar) {
  int n = Segments(vibrato, duration);
  randomness = std::clamp(randomness, 0.f, 180.f);
  OffsetPath p;
  p.points.push_back({});
  // Picks points in a cube, or a square when planar, and keeps those inside the unit sphere or
  // circle, so that directions towards the corners are not favoured. Very short vectors are
  // refused because their direction is imprecise. The number of draws therefore varies, and after
  // 16 misses the x axis is used.
  auto randomUnit = [&] {
    for (int tries = 0; tries < 16; ++tries) {
      Vector3 v{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), planar ? 0.f : rng.Range(-1.f, 1.f)};
      float m = v.Magnitude();
      if (m > 0.1f && m <= 1) return v / m;
    }
    return Vector3{1, 0, 0};
  };
  Vector3 dir = randomUnit();
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      // Mostly back the other way, turned by up to `randomness`.
      float angle = rng.Range(-randomness, randomness);
      // A planar shake may turn only about z, or it would leave the plane. Otherwise the axis is
      // perpendicular to dir, so the angle is exactly how far the new direction departs from
      // straight back.
      Vector3 axis = planar ? Vector3{0, 0, 1} : Vector3::Cross(dir, randomUnit()).Normalized();
      // When the random vector is parallel to dir the cross product vanishes and gives no axis to
      // turn about.
      if (axis.SqrMagnitude() < kEpsilon) axis = Vector3{0, 0, 1};
      // With randomness 0 the shake goes back and forth along one line, and with 180 any angle can
      // follow. Normalizing at each step stops rounding errors from building up over a long path.
      dir = (Quaternion::AngleAxis(angle, axis) * (-dir)).Normalized();
    }
    // Fading runs from 1 at the first waypoint to 1/n at the last. Without it the strength stays
    // full and only the final gap brings the offset back to 0.
    float magnitude = fade == ShakeFade::FadeOut ? 1 - static_cast<float>(k) / static_cast<float>(n) : 1.f;
    // Strength applies per axis, so a zero component removes motion on that axis.
    p.points.push_back(Vector3::Scale(dir, strength) * magnitude);
  }
  p.points.push_back({});
  return p;
}

// Offsets added to a start value read at startup.
class OffsetPlugin final : public TweenPlugin {
 public:
  OffsetPlugin(Get<Vector3> get, Set<Vector3> set, OffsetPath path)
      : get_(std::move(get)), set_(std::move(set)), path_(std::move(path)) {}
  // Read when the tween starts, not when it is created, so movement before the start is respected.
  void Startup(bool) override { base_ = get_ ? get_() : Vector3{}; }
  void Apply(float e, int) override {
    // Writes base plus offset, never current plus offset, so nothing accumulates and the value
    // returns to base_ at the end. Changes made to the property by others meanwhile are
    // overwritten.
    if (set_) set_(base_ + path_.At(e));
  }

 private:
  Get<Vector3> get_;
  Set<Vector3> set_;
  OffsetPath path_;
  Vector3 base_;
};

// Euler-degree offsets turned on top of the start rotation (local).
class RotationOffsetPlugin final : public TweenPlugin {
 public:
  RotationOffsetPlugin(TransformAccess t, OffsetPath path) : t_(t), path_(std::move(path)) {}
  void Startup(bool) override {
    if (Transform* t = t_.get()) q0_ = t->localRotation();
  }
  void Apply(float e, int) override {
    // Offsets are turns about the object's own start axes. The final offset is zero, which leaves
    // exactly the start rotation.
    if (Transform* t = t_.get()) t->SetLocalRotation(q0_ * Quaternion::Euler(path_.At(e)));
  }

 private:
  TransformAccess t_;
  OffsetPath path_;
  Quaternion q0_;
};

// ---------------------------------------------------------------- jump

class JumpPlugin final : public TweenPlugin {
 public:
  // At least one jump, so zero or negative counts still give an arc.
  JumpPlugin(Get<Vector3> get, Set<Vector3> set, Vector3 end, Vector3 up, float power, int jumps)
      : get_(std::move(get)), set_(std::move(set)), end_(end), up_(up), power_(power), jumps_(std::max(1, jumps)) {}
  void Startup(bool relative) override {
    start_ = get_ ? get_() : Vector3{};
    // Rewrites end_ as an absolute position, so a relative tween relies on Startup running once.
    if (relative) end_ = start_ + end_;
  }
  void Apply(float e, int) override {
    if (!set_) return;
    // The whole part of e times jumps_ counts finished jumps, the fraction is the position within
    // the current one. With 2 jumps, e = 0.25 gives phase 0.5, the top of the first arc, and e =
    // 0.5 gives phase 0, touching the straight path between them.
    float phase = e * static_cast<float>(jumps_);
    phase -= std::floor(phase);
    // Keeps an overshooting ease on the ground: with 2 jumps, e = 1.05 would otherwise give phase
    // 0.1 and begin another hop.
    if (e >= 1) phase = 0;
    // A parabola that is 0 at phases 0 and 1 and reaches power_ at 0.5. The factor 4 is needed
    // because phase * (1 - phase) peaks at 0.25.
    float height = 4 * phase * (1 - phase) * power_;
    set_(Vector3::LerpUnclamped(start_, end_, e) + up_ * height);
  }

 private:
  Get<Vector3> get_;
  Set<Vector3> set_;
  Vector3 start_, end_, up_;
  float power_;
  int jumps_;
};

// ---------------------------------------------------------------- transform accessors

Get<Vector3> PositionGet(TransformAccess a) {
  // The closure holds its own copy of the weak handle, not a pointer to the transform. Once the
  // object is gone it reads as zero.
  return [a] { return a.get() ? a.get()->position() : Vector3{}; };
}
Set<Vector3> PositionSet(TransformAccess a) {
  return [a](Vector3 v) {
    if (Transform* t = a.get()) t->SetPosition(v);
  };
}
Get<Vector3> LocalPositionGet(TransformAccess a) {
  return [a] { return a.get() ? a.get()->localPosition() : Vector3{}; };
}
Set<Vector3> LocalPositionSet(TransformAccess a) {
  return [a](Vector3 v) {
    if (Transform* t = a.get()) t->SetLocalPosition(v);
  };
}
Get<Vector3> ScaleGet(TransformAccess a) {
  return [a] { return a.get() ? a.get()->localScale() : Vector3{}; };
}
Set<Vector3> ScaleSet(TransformAccess a) {
  return [a](Vector3 v) {
    if (Transform* t = a.get()) t->SetLocalScale(v);
  };
}

// Tweens a single component of position or scale. The scale flag wins over world, and with both
// false the local position is used.
Tween AxisTween(Transform& t, int axis, float end, float duration, bool world, bool scale) {
  TransformAccess a{Ref<GameObject>(&t.gameObject())};
  Get<Vector3> get = scale ? ScaleGet(a) : world ? PositionGet(a) : LocalPositionGet(a);
  Set<Vector3> set = scale ? ScaleSet(a) : world ? PositionSet(a) : LocalPositionSet(a);
  return MakeValue<float>(
      t.gameObject(),
      [get, axis] {
        Vector3 v = get();
        return Axis(v, axis);
      },
      [get, set, axis](float x) {
        // Reads the whole vector afresh on each write and replaces one component, so tweens on
        // different axes of the same property, such as MoveX and MoveY, can run together without
        // undoing each other.
        Vector3 v = get();
        Axis(v, axis) = x;
        set(v);
      },
      end, duration);
}

TransformAccess AccessOf(Transform& t) { return TransformAccess{Ref<GameObject>(&t.gameObject())}; }

// ---------------------------------------------------------------- rectangle accessors

Get<Vector2> AnchoredGet(Ref<ui::RectTransform> r) {
  return [r] { return r ? r->anchoredPosition() : Vector2{}; };
}
Set<Vector2> AnchoredSet(Ref<ui::RectTransform> r) {
  return [r](Vector2 v) {
    if (r) r->SetAnchoredPosition(v);
  };
}

}  // namespace

// ------------------------------------------------------------------ values

Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float)> onValue) {
  // The start is given by the caller, so there is no getter, and the tween is tied to an owner
  // instead of a target transform.
  return owner.Bind(
      TweenSystem::Of(owner.engine()).Create(std::make_unique<ValuePlugin<float>>(from, std::move(onValue), to), duration));
}

// An empty tween of zero length, so the whole wait is the delay and fn runs as its completion
// callback.
Tween DelayedCall(TweenOwner owner, float delay, std::function<void()> fn) {
  return owner.Bind(
      TweenSystem::Of(owner.engine()).CreateEmpty(0).SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(fn)));
}

Sequence MakeSequence(TweenOwner owner) { return owner.Bind(TweenSystem::Of(owner.engine()).CreateSequence()); }

// ------------------------------------------------------------------ transforms

Tween Move(Transform& t, Vector3 end, float duration) {
  auto a = AccessOf(t);
  return MakeValue<Vector3>(t.gameObject(), PositionGet(a), PositionSet(a), end, duration);
}
Tween MoveX(Transform& t, float end, float duration) { return AxisTween(t, 0, end, duration, true, false); }
Tween MoveY(Transform& t, float end, float duration) { return AxisTween(t, 1, end, duration, true, false); }
Tween MoveZ(Transform& t, float end, float duration) { return AxisTween(t, 2, end, duration, true, false); }

Tween LocalMove(Transform& t, Vector3 end, float duration) {
  auto a = AccessOf(t);
  return MakeValue<Vector3>(t.gameObject(), LocalPositionGet(a), LocalPositionSet(a), end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) { return AxisTween(t, 0, end, duration, false, false); }
Tween LocalMoveY(Transform& t, float end, float duration) { return AxisTween(t, 1, end, duration, false, false); }
Tween LocalMoveZ(Transform& t, float end, float duration) { return AxisTween(t, 2, end, duration, false, false); }

Tween Scale(Transform& t, Vector3 end, float duration) {
  auto a = AccessOf(t);
  return MakeValue<Vector3>(t.gameObject(), ScaleGet(a), ScaleSet(a), end, duration);
}
Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
Tween ScaleX(Transform& t, float end, float duration) { return AxisTween(t, 0, end, duration, false, true); }
Tween ScaleY(Transform& t, float end, float duration) { return AxisTween(t, 1, end, duration, false, true); }
Tween ScaleZ(Transform& t, float end, float duration) { return AxisTween(t, 2, end, duration, false, true); }

Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Make(t.gameObject(), std::make_unique<RotatePlugin>(AccessOf(t), euler, mode, false), duration);
}
// Differs from Rotate only in the space that is read and written. With WorldAxisAdd the two do the
// same, as that mode uses the world rotation either way.
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Make(t.gameObject(), std::make_unique<RotatePlugin>(AccessOf(t), euler, mode, true), duration);
}
Tween RotateQuaternion(Transform& t, Quaternion end, float duration) {
  return Make(t.gameObject(), std::make_unique<QuaternionPlugin>(AccessOf(t), end, false), duration);
}
Tween LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
  return Make(t.gameObject(), std::make_unique<QuaternionPlugin>(AccessOf(t), end, true), duration);
}

// Acts on the local position, so punch is in the parent's space. The ease is linear because the
// path already smooths each swing, and a second curve over the whole would bunch the swings
// together in time.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto a = AccessOf(t);
  return Make(t.gameObject(),
              std::make_unique<OffsetPlugin>(LocalPositionGet(a), LocalPositionSet(a),
                                             PunchPath(punch, duration, vibrato, elasticity)),
              duration)
      .SetEase(Ease::Linear);
}
// The punch is added to the scale, not multiplied: a scale of 2 with a punch of 0.5 peaks at 2.5.
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto a = AccessOf(t);
  return Make(t.gameObject(),
              std::make_unique<OffsetPlugin>(ScaleGet(a), ScaleSet(a), PunchPath(punch, duration, vibrato, elasticity)),
              duration)
      .SetEase(Ease::Linear);
}
// The punch is in Euler degrees and turns the local rotation.
Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Make(t.gameObject(),
              std::make_unique<RotationOffsetPlugin>(AccessOf(t), PunchPath(punch, duration, vibrato, elasticity)),
              duration)
      .SetEase(Ease::Linear);
}

Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, ShakeFade fade) {
  auto a = AccessOf(t);
  // Shakes draw from the engine's own random generator at the moment of this call, so creating one
  // advances the sequence for other users of it.
  Random& rng = t.gameObject().engine().random();
  return Make(t.gameObject(),
              std::make_unique<OffsetPlugin>(LocalPositionGet(a), LocalPositionSet(a),
                                             ShakePath(rng, strength, duration, vibrato, randomness, fade, false)),
              duration)
      .SetEase(Ease::Linear);
}
Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, ShakeFade fade) {
  return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fade);
}
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, ShakeFade fade) {
  Random& rng = t.gameObject().engine().random();
  return Make(t.gameObject(),
              std::make_unique<RotationOffsetPlugin>(
                  AccessOf(t), ShakePath(rng, strength, duration, vibrato, randomness, fade, false)),
              duration)
      .SetEase(Ease::Linear);
}
Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, ShakeFade fade) {
  return ShakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fade);
}
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, ShakeFade fade) {
  auto a = AccessOf(t);
  Random& rng = t.gameObject().engine().random();
  return Make(t.gameObject(),
              std::make_unique<OffsetPlugin>(ScaleGet(a), ScaleSet(a),
                                             ShakePath(rng, strength, duration, vibrato, randomness, fade, false)),
              duration)
      .SetEase(Ease::Linear);
}
Tween ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, ShakeFade fade) {
  return ShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fade);
}

Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
  auto a = AccessOf(t);
  return Make(t.gameObject(),
              std::make_unique<JumpPlugin>(PositionGet(a), PositionSet(a), end, Vector3::up(), power, jumps), duration);
}
// Moves the local position, so the arc rises along the parent's up axis, while Jump rises along
// the world's.
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
  auto a = AccessOf(t);
  return Make(t.gameObject(),
              std::make_unique<JumpPlugin>(LocalPositionGet(a), LocalPositionSet(a), end, Vector3::up(), power, jumps),
              duration);
}

// ------------------------------------------------------------------ interface

Tween AnchorPos(ui::RectTransform& r, Vector2 end, float duration) {
  Ref<ui::RectTransform> ref(&r);
  return MakeValue<Vector2>(r.gameObject(), AnchoredGet(ref), AnchoredSet(ref), end, duration);
}

Tween AnchorPosX(ui::RectTransform& r, float end, float duration) {
  Ref<ui::RectTransform> ref(&r);
  return MakeValue<float>(
      r.gameObject(), [ref] { return ref ? ref->anchoredPosition().x : 0.f; },
      [ref](float x) {
        // Takes the present y at each write, so AnchorPosX and AnchorPosY can run side by side.
        if (ref) ref->SetAnchoredPosition({x, ref->anchoredPosition().y});
      },
      end, duration);
}

Tween AnchorPosY(ui::RectTransform& r, float end, float duration) {
  Ref<ui::RectTransform> ref(&r);
  return MakeValue<float>(
      r.gameObject(), [ref] { return ref ? ref->anchoredPosition().y : 0.f; },
      [ref](float y) {
        if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
      },
      end, duration);
}

Tween SizeDelta(ui::RectTransform& r, Vector2 end, float duration) {
  Ref<ui::RectTransform> ref(&r);
  return MakeValue<Vector2>(
      r.gameObject(), [ref] { return ref ? ref->sizeDelta() : Vector2{}; },
      [ref](Vector2 v) {
        if (ref) ref->SetSizeDelta(v);
      },
      end, duration);
}

namespace {
// Presents the two-dimensional anchored position as a Vector3, so that the offset and jump plugins
// can serve rectangles too. The matching setter drops z.
Get<Vector3> Anchored3Get(Ref<ui::RectTransform> r) {
  return [r] { return r ? Vector3(r->anchoredPosition()) : Vector3{}; };
}
Set<Vector3> Anchored3Set(Ref<ui::RectTransform> r) {
  return [r](Vector3 v) {
    if (r) r->SetAnchoredPosition(v.xy());
  };
}
}  // namespace

Tween PunchAnchorPos(ui::RectTransform& r, Vector2 punch, float duration, int vibrato, float elasticity) {
  Ref<ui::RectTransform> ref(&r);
  return Make(r.gameObject(),
              std::make_unique<OffsetPlugin>(Anchored3Get(ref), Anchored3Set(ref),
                                             PunchPath(Vector3(punch), duration, vibrato, elasticity)),
              duration)
      .SetEase(Ease::Linear);
}

// Asks for a planar path, because z is dropped on writing and a direction pointing partly along z
// would make the visible shake weaker.
Tween ShakeAnchorPos(ui::RectTransform& r, float duration, Vector2 strength, int vibrato, float randomness,
                     ShakeFade fade) {
  Ref<ui::RectTransform> ref(&r);
  Random& rng = r.engine().random();
  return Make(r.gameObject(),
              std::make_unique<OffsetPlugin>(
                  Anchored3Get(ref), Anchored3Set(ref),
                  ShakePath(rng, Vector3(strength), duration, vibrato, randomness, fade, true)),
              duration)
      .SetEase(Ease::Linear);
}

Tween JumpAnchorPos(ui::RectTransform& r, Vector2 end, float power, int jumps, float duration) {
  Ref<ui::RectTransform> ref(&r);
  return Make(r.gameObject(),
              std::make_unique<JumpPlugin>(Anchored3Get(ref), Anchored3Set(ref), Vector3(end), Vector3::up(), power,
                                           jumps),
              duration);
}

Tween FillAmount(ui::Image& image, float end, float duration) {
  Ref<ui::Image> ref(&image);
  return To<float>(
      image, [ref] { return ref ? ref->fillAmount() : 0.f; },
      [ref](float v) {
        if (ref) ref->SetFillAmount(v);
      },
      end, duration);
}

Tween Fade(ui::CanvasGroup& group, float alpha, float duration) {
  Ref<ui::CanvasGroup> ref(&group);
  return To<float>(
      group, [ref] { return ref ? ref->alpha() : 0.f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      alpha, duration);
}

// ------------------------------------------------------------------ the engine

Tween TimeScale(Engine& engine, float end, float duration) {
  // A plain pointer, unlike the weak handles used elsewhere, so the engine must outlive the tween.
  Engine* e = &engine;
  // Runs on real time, because the tween changes the game's time scale: driven by game time, it
  // would slow itself down on the way to 0 and could stall before arriving.
  return To<float>(
             TweenOwner::None(engine), [e] { return e->gameTimeScale(); }, [e](float s) { e->SetGameTimeScale(s); }, end, duration)
      .SetUpdate(TimeStream::Real);
}

// ------------------------------------------------------------------ controls by rectangle

int KillTweens(const ui::RectTransform& rect, bool complete) {
  // The lookup is by game object, not by rectangle, so it also concerns tweens made on the
  // object's transform, such as a PunchScale.
  return TweenSystem::Of(rect.engine()).KillTweensOf(rect.gameObject(), complete);
}
int CompleteTweens(const ui::RectTransform& rect) {
  return TweenSystem::Of(rect.engine()).CompleteTweensOf(rect.gameObject());
}

}  // namespace engine
