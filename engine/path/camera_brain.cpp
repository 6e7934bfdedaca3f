/*
 * Chooses the live virtual camera on each update and drives this object's transform and Camera
 * from it, blending when the choice changes. ManualUpdate does the work in a fixed order: pick,
 * start or cancel a blend, raise the event, advance the blend, then apply the result. LateUpdate
 * only supplies the time step. The last output is kept because a switch in the middle of a blend
 * starts from it.
 */
#include "engine/path/camera_brain.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/path/camera.h"

namespace engine {

float BlendDefinition::Weight(float t) const {
  t = std::clamp(t, 0.f, 1.f);
  switch (m_Style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::Linear: return t;
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return 1 - (1 - t) * (1 - t);
    case BlendStyle::HardIn: return t * t * t;
    case BlendStyle::HardOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case BlendStyle::Custom: return m_CustomCurve ? std::clamp(m_CustomCurve(t), 0.f, 1.f) : t;
  }
  return t;
}

float CameraBrain::BlendWeight() const {
  if (!blending_ || blendTime_ <= 0) return 1;
  return blend_.Weight(blendElapsed_ / blendTime_);
}

VirtualCamera* CameraBrain::PickLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : engine().FindObjectsOfType<VirtualCamera>()) {
    if (!v->isActiveAndEnabled() || v->gameObject().destroyPending()) continue;
    // Highest priority wins; on a tie, the higher activation serial.
    if (!best || v->m_Priority > best->m_Priority ||
        (v->m_Priority == best->m_Priority && v->activationSerial() > best->activationSerial()))
      best = v;
  }
  return best;
}

void CameraBrain::LateUpdate() {
  const Time& t = engine().time();
  ManualUpdate(m_IgnoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
}

void CameraBrain::ManualUpdate(float deltaTime) {
  double now = m_IgnoreTimeScale ? engine().time().unscaledTime : engine().time().time;
  VirtualCamera* next = PickLive();
  VirtualCamera* current = live_.Get();
  if (next != current) {
    // Blending needs a camera on both sides, so the first one to go live, or one that follows a
    // gap, cuts in at once.
    if (next && current && m_DefaultBlend.m_Style != BlendStyle::Cut && m_DefaultBlend.m_Time > 0) {
      if (blending_) {
        fromSnapshot_ = output_;  // start from the view as it stands mid-blend
        fromFrozen_ = true;
        from_.Reset();
      } else {
        from_ = current;
        fromFrozen_ = false;
      }
      blend_ = m_DefaultBlend;
      blendTime_ = m_DefaultBlend.m_Time;
      blendElapsed_ = 0;
      blending_ = true;
    } else {
      blending_ = false;
    }
    live_ = next;
    cameraActivated.Raise(next, current);
  }
  VirtualCamera* live = live_.Get();
  // No eligible camera: the transform and lens stay as they were last applied.
  if (!live) {
    blending_ = false;
    return;
  }
  CameraState to = live->UpdateState(now);
  if (blending_) {
    // The update that starts a blend already advances it. With a time of 2 and steps of 0.5,
    // progress is 0.25, 0.5 and 0.75, and the fourth update shows the new camera alone. A negative
    // step does not rewind.
    blendElapsed_ += std::max(0.f, deltaTime);
    if (blendElapsed_ >= blendTime_) {
      blending_ = false;
      from_.Reset();
    }
  }
  if (blending_) {
    CameraState from;
    if (!fromFrozen_) {
      VirtualCamera* f = from_.Get();
      // The outgoing camera keeps moving while it lives; once gone its last view stands.
      from = f && f->isActiveAndEnabled() ? f->UpdateState(now) : f ? f->State() : fromSnapshot_;
      // Remembered on each update, so the blend still has a starting view if the outgoing camera
      // disappears.
      fromSnapshot_ = from;
    } else {
      from = fromSnapshot_;
    }
    output_ = CameraState::Lerp(from, to, BlendWeight());
  } else {
    output_ = to;
  }
  Apply(output_);
}

void CameraBrain::Apply(const CameraState& s) {
  transform().SetPosition(s.position);
  transform().SetRotation(s.rotation);
  // The Camera is optional; without one only the transform moves. Its orthographic flag is not
  // touched, so the projection mode stays as set on the Camera.
  if (auto* cam = GetComponent<Camera>()) {
    cam->fieldOfView = s.lens.FieldOfView;
    cam->orthographicSize = s.lens.OrthographicSize;
    cam->nearClipPlane = s.lens.NearClipPlane;
    cam->farClipPlane = s.lens.FarClipPlane;
  }
}

}  // namespace engine
