#pragma once
// Making tweens of typed targets. Each factory starts the tween at once (it plays from the
// next tween tick) and returns its handle for chaining settings. Tweens of a transform or
// rectangle have the object as their target; tweens of a graphic, group or renderer have
// that component: KillTweens / CompleteTweens match those, and a tween ends (OnKill runs)
// when its target is destroyed.
//
// Every tween runs on game time unless it is told `.SetUpdate(TimeStream::Real)`; the one
// exception is TimeScale, which runs on real time (a game-time tween of the time scale
// would stop itself at 0).
#include <concepts>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace ui {
class RectTransform;
class Image;
class CanvasGroup;
}  // namespace ui

enum class ShakeFade { FadeOut, Constant };

// ------------------------------------------------------------------ values

// Who started a tween of plain values: the tween ends with its owner, so its callbacks never
// outlive the object that asked for them. A component owner is also the tween's target
// (KillTweens(component) matches it); an object owner links the tween to the object's life.
// TweenOwner::None(engine) is the explicit, rare choice of a tween that belongs to nobody.
class TweenOwner {
 public:
  TweenOwner(Component& owner) : engine_(&owner.engine()), component_(&owner) {}  // NOLINT: implicit
  TweenOwner(GameObject& owner) : engine_(&owner.engine()), object_(&owner) {}     // NOLINT: implicit
  static TweenOwner None(Engine& engine) { return TweenOwner(engine); }
  Engine& engine() const { return *engine_; }
  template <class H>
  H Bind(H handle) const {
    if (component_) handle.SetTarget(*component_);
    else if (object_) handle.SetLink(*object_);
    return handle;
  }

 private:
  explicit TweenOwner(Engine& engine) : engine_(&engine) {}
  Engine* engine_;
  Component* component_ = nullptr;
  GameObject* object_ = nullptr;
};

// A value read and written through a getter and a setter.
template <class T>
Tween To(TweenOwner owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return owner.Bind(TweenSystem::Of(owner.engine())
                        .Create(std::make_unique<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), end),
                                duration));
}
// A number from `from` to `to`, handed to `onValue` on every update.
Tween Value(TweenOwner owner, float from, float to, float duration, std::function<void(float)> onValue);
// Runs `fn` after `delay` seconds (a tween with no value; kill it to cancel).
Tween DelayedCall(TweenOwner owner, float delay, std::function<void()> fn);
Sequence MakeSequence(TweenOwner owner);

// ------------------------------------------------------------------ transforms

Tween Move(Transform& t, Vector3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);
Tween Scale(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);
// Euler angles in degrees; see RotateMode for "to", "by" and beyond a whole turn.
Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& t, Quaternion end, float duration);
Tween LocalRotateQuaternion(Transform& t, Quaternion end, float duration);

// A punch swings out to `punch` (local position, scale or Euler degrees) and back to the
// start, overshooting the other way by `elasticity` (0..1) of each swing; `vibrato` is the
// swings per second. It always ends where it started.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A shake moves to random offsets within `strength` (per axis) `vibrato` times a second, each
// turned from the last by up to 180 +- `randomness` degrees, and ends where it started.
Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    ShakeFade fade = ShakeFade::FadeOut);
Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    ShakeFade fade = ShakeFade::FadeOut);
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    ShakeFade fade = ShakeFade::FadeOut);
Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    ShakeFade fade = ShakeFade::FadeOut);
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 ShakeFade fade = ShakeFade::FadeOut);
Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 ShakeFade fade = ShakeFade::FadeOut);
// Moves to `end` in `jumps` hops that rise `power` above the straight line (world up, or the
// parent's up for the local form).
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration);

// ------------------------------------------------------------------ interface

Tween AnchorPos(ui::RectTransform& r, Vector2 end, float duration);
Tween AnchorPosX(ui::RectTransform& r, float end, float duration);
Tween AnchorPosY(ui::RectTransform& r, float end, float duration);
Tween SizeDelta(ui::RectTransform& r, Vector2 end, float duration);
Tween PunchAnchorPos(ui::RectTransform& r, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakeAnchorPos(ui::RectTransform& r, float duration, Vector2 strength, int vibrato = 10,
                     float randomness = 90, ShakeFade fade = ShakeFade::FadeOut);
Tween JumpAnchorPos(ui::RectTransform& r, Vector2 end, float power, int jumps, float duration);
Tween FillAmount(ui::Image& image, float end, float duration);
Tween Fade(ui::CanvasGroup& group, float alpha, float duration);

// ------------------------------------------------------------------ colours

// Anything with a colour: interface graphics (image, text), and any other engine object with
// color() and SetColor(Color) (a material's main colour, a sprite renderer). A tween of a
// material has the material as target and ends when it is destroyed.
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
// A named colour of a property bag (a material's "_OverlayColor").
template <class T>
concept NamedColorTarget = std::derived_from<T, Object> && requires(T& t, std::string_view n, Color c) {
  { t.GetColor(n) } -> std::convertible_to<Color>;
  t.SetColor(n, c);
};
// Blend-shape weights by index (a skinned mesh).
template <class T>
concept BlendShapeTarget = std::derived_from<T, Object> && requires(T& t, int i, float w) {
  { t.GetBlendShapeWeight(i) } -> std::convertible_to<float>;
  t.SetBlendShapeWeight(i, w);
};

// A float of a property bag by name (a material's "_Glossiness").
template <class T>
concept NamedFloatTarget = std::derived_from<T, Object> && requires(T& t, std::string_view n, float f) {
  { t.GetFloat(n) } -> std::convertible_to<float>;
  t.SetFloat(n, f);
};
// Targets that know their engine (components); others (materials) take it as the first argument.
template <class T>
concept KnowsEngine = requires(const T& t) {
  { t.engine() } -> std::convertible_to<Engine&>;
};

template <ColorTarget T>
Tween ColorTo(Engine& engine, T& target, Color end, float duration) {
  Ref<T> ref(&target);
  return To<Color>(
             TweenOwner::None(engine), [ref] { return ref ? Color(ref->color()) : Color{}; },
             [ref](Color c) {
               if (ref) ref->SetColor(c);
             },
             end, duration)
      .SetTarget(target);
}

// The alpha alone, so a colour tween on the same target keeps its red, green and blue.
template <ColorTarget T>
Tween Fade(Engine& engine, T& target, float alpha, float duration) {
  Ref<T> ref(&target);
  return To<float>(
             TweenOwner::None(engine), [ref] { return ref ? Color(ref->color()).a : 0.f; },
             [ref](float a) {
               if (!ref) return;
               Color c = ref->color();
               c.a = a;
               ref->SetColor(c);
             },
             alpha, duration)
      .SetTarget(target);
}

template <NamedColorTarget T>
Tween ColorTo(Engine& engine, T& target, std::string_view property, Color end, float duration) {
  Ref<T> ref(&target);
  std::string name(property);
  return To<Color>(
             TweenOwner::None(engine), [ref, name] { return ref ? Color(ref->GetColor(name)) : Color{}; },
             [ref, name](Color c) {
               if (ref) ref->SetColor(name, c);
             },
             end, duration)
      .SetTarget(target);
}

template <NamedColorTarget T>
Tween Fade(Engine& engine, T& target, std::string_view property, float alpha, float duration) {
  Ref<T> ref(&target);
  std::string name(property);
  return To<float>(
             TweenOwner::None(engine), [ref, name] { return ref ? Color(ref->GetColor(name)).a : 0.f; },
             [ref, name](float a) {
               if (!ref) return;
               Color c = ref->GetColor(name);
               c.a = a;
               ref->SetColor(name, c);
             },
             alpha, duration)
      .SetTarget(target);
}

template <NamedFloatTarget T>
Tween FloatTo(Engine& engine, T& target, std::string_view property, float end, float duration) {
  Ref<T> ref(&target);
  std::string name(property);
  return To<float>(
             TweenOwner::None(engine), [ref, name] { return ref ? static_cast<float>(ref->GetFloat(name)) : 0.f; },
             [ref, name](float v) {
               if (ref) ref->SetFloat(name, v);
             },
             end, duration)
      .SetTarget(target);
}

template <BlendShapeTarget T>
Tween BlendShapeWeight(Engine& engine, T& renderer, int index, float end, float duration) {
  Ref<T> ref(&renderer);
  return To<float>(
             TweenOwner::None(engine), [ref, index] { return ref ? static_cast<float>(ref->GetBlendShapeWeight(index)) : 0.f; },
             [ref, index](float w) {
               if (ref) ref->SetBlendShapeWeight(index, w);
             },
             end, duration)
      .SetTarget(renderer);
}

// The same for targets that know their engine (graphics, renderers).
template <ColorTarget T>
  requires KnowsEngine<T>
Tween ColorTo(T& target, Color end, float duration) {
  return ColorTo(target.engine(), target, end, duration);
}
template <ColorTarget T>
  requires KnowsEngine<T>
Tween Fade(T& target, float alpha, float duration) {
  return Fade(target.engine(), target, alpha, duration);
}
template <BlendShapeTarget T>
  requires KnowsEngine<T>
Tween BlendShapeWeight(T& renderer, int index, float end, float duration) {
  return BlendShapeWeight(renderer.engine(), renderer, index, end, duration);
}

// ------------------------------------------------------------------ the engine

// The engine's time scale, on real time.
Tween TimeScale(Engine& engine, float end, float duration);

// ------------------------------------------------------------------ controls by rectangle

int KillTweens(const ui::RectTransform& rect, bool complete = false);
int CompleteTweens(const ui::RectTransform& rect);


}  // namespace engine
