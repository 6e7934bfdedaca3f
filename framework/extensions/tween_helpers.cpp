/*
 * Builds tweens for blend shapes, graphic alpha and camera offsets, and a jump sequence made of
 * several tweens. The camera methods pick a field of the camera and leave the rest to OffsetTween,
 * which reads and writes that field through a pointer to member. DOFancyJump reads the starting
 * scale and rotation before it builds anything, because the sequence returns to them at its end.
 */
#include "framework/extensions/tween_helpers.h"

#include <cmath>

#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/path/virtual_camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace framework {

using engine::Ease;
using engine::Tween;
using engine::Vector3;

Tween TweenHelpers::DOBlendShape(engine::SkinnedMeshRenderer& renderer, int index, float target, float duration) {
  return engine::BlendShapeWeight(renderer, index, target, duration);
}

Tween TweenHelpers::DOBlendShape(engine::SkinnedMeshRenderer& renderer, int index, float from, float target,
                                 float duration) {
  // Written at once, so the weight already shows `from` before the first frame of the tween.
  renderer.SetBlendShapeWeight(index, from);
  return engine::BlendShapeWeight(renderer, index, target, duration);
}

Tween TweenHelpers::DOAlpha(engine::ui::Graphic& graphic, float alpha, float duration) {
  return engine::Fade(graphic, alpha, duration);
}

void TweenHelpers::SetAlpha(engine::ui::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

namespace {
Tween OffsetTween(engine::VirtualCamera& camera, Vector3 engine::VirtualCamera::*field, Vector3 end, float duration) {
  // The callbacks run on later frames, so they hold a checked reference instead of the camera
  // itself: once it is gone, reads give zero and writes do nothing.
  engine::Ref<engine::VirtualCamera> ref(&camera);
  return engine::To<Vector3>(
      camera, [ref, field] { return ref ? (*ref).*field : Vector3{}; },
      [ref, field](Vector3 v) {
        if (ref) (*ref).*field = v;
      },
      end, duration);
}
}  // namespace

Tween TweenHelpers::DOCameraOffSet(engine::VirtualCamera& camera, Vector3 endValue, float duration) {
  switch (camera.m_Body) {
    case engine::CameraBody::Transposer:
      return OffsetTween(camera, &engine::VirtualCamera::m_FollowOffset, endValue, duration);
    case engine::CameraBody::FramingTransposer:
      // The same field that DOCameraAimOffSet drives, so on this body the two tweens would write
      // over each other.
      return OffsetTween(camera, &engine::VirtualCamera::m_TrackedObjectOffset, endValue, duration);
    case engine::CameraBody::DoNothing:
      break;
  }
  engine::log::Warning("DOCameraOffSet: the camera's body follows with no offset", camera.name());
  return {};
}

Tween TweenHelpers::DOCameraAimOffSet(engine::VirtualCamera& camera, Vector3 endValue, float duration) {
  return OffsetTween(camera, &engine::VirtualCamera::m_TrackedObjectOffset, endValue, duration);
}

engine::Sequence TweenHelpers::DOFancyJump(engine::Transform& transform, Vector3 endValue, float jumpPower,
                                           float duration, float bumpH, float stretchH) {
  auto height = [&](float h, const char* name) {
    // NaN fails the first test and infinity the second, so both are read as 1 as well.
    if (h > 0 && std::isfinite(h)) return h;
    engine::log::Warning(std::string("DOFancyJump: ") + name + " must be above 0; 1 used", transform.gameObject().name());
    return 1.f;
  };
  bumpH = height(bumpH, "bumpH");
  stretchH = height(stretchH, "stretchH");
  const Vector3 s0 = transform.localScale();
  const engine::Quaternion r0 = transform.localRotation();
  // Width and depth share the change: for bumpH 0.8, b is about 1.118, and 1.118 * 0.8 * 1.118 =
  // 1. The heights must be checked before this division.
  const float b = std::sqrt(1 / bumpH), c = std::sqrt(1 / stretchH);
  Vector3 toEnd = endValue - transform.position();
  // A target at the current position has no direction; the zero vector then makes the axis zero
  // and the jump has no tilt.
  Vector3 d = toEnd.Magnitude() < 0.00001f ? Vector3{} : toEnd.Normalized();
  // Perpendicular to up and to the flight: up (0, 1, 0) and d (1, 0, 0) give (0, 0, -1). A jump
  // straight up gives zero.
  Vector3 axis = Vector3::Cross(transform.up(), d);
  const Vector3 bump{b, bumpH, b}, stretch{c, stretchH, c};

  auto scale = [&](Vector3 to) { return engine::Scale(transform, to, 0.3f).SetEase(Ease::Linear); };
  engine::Sequence s = engine::MakeSequence(transform.gameObject());
  s.Insert(0, scale(bump));
  s.Insert(0.3f, scale(stretch));
  s.Insert(0.3f, engine::LocalRotate(transform, axis * 15, 0.3f).SetEase(Ease::InCubic));
  // The flight starts after the 0.3 s squash and the 0.3 s stretch. Later times are counted from
  // this 0.6.
  s.Insert(0.6f, engine::Jump(transform, endValue, jumpPower, 1, duration).SetEase(Ease::Linear));
  s.Insert(0.6f + 0.25f * duration, scale(s0));
  s.Insert(0.6f + 0.25f * duration, engine::LocalRotate(transform, axis * -15, 0.5f * duration).SetEase(Ease::Linear));
  s.Insert(0.6f + 0.5f * duration, scale(stretch));
  s.Insert(0.6f + duration, scale(bump));
  s.Insert(0.6f + duration, engine::LocalRotateQuaternion(transform, r0, 0.3f).SetEase(Ease::OutCubic));
  // Starts when the landing squash ends, at 0.9 + duration, so the whole sequence lasts 1.2 +
  // duration.
  s.Append(scale(s0));
  s.SetTarget(transform.gameObject());
  return s;
}

}  // namespace framework
