/*
 * Works out where a virtual camera stands and looks, and mixes two such states for a blend.
 * UpdateState reads its own transform, applies the body, then the aim, and writes the pose back,
 * so the next call starts from it unless something else moves the transform.
 */
#include "engine/path/virtual_camera.h"

#include "engine/core/game_object.h"
#include "engine/path/camera_noise.h"

namespace engine {

namespace {
std::uint64_t g_serial = 0;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState s;
  s.position = Vector3::Lerp(a.position, b.position, t);
  s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  s.lens.FieldOfView = math::Lerp(a.lens.FieldOfView, b.lens.FieldOfView, t);
  s.lens.OrthographicSize = math::Lerp(a.lens.OrthographicSize, b.lens.OrthographicSize, t);
  s.lens.NearClipPlane = math::Lerp(a.lens.NearClipPlane, b.lens.NearClipPlane, t);
  s.lens.FarClipPlane = math::Lerp(a.lens.FarClipPlane, b.lens.FarClipPlane, t);
  return s;
}

// Counting starts at 1, so 0 marks a camera not yet enabled.
void VirtualCamera::OnEnable() { serial_ = ++g_serial; }

CameraState VirtualCamera::UpdateState(double time) {
  Transform& t = transform();
  Vector3 pos = t.position();
  Quaternion rot = t.rotation();
  GameObject* follow = m_Follow.Get();
  if (follow && m_Body == CameraBody::Transposer) {
    pos = follow->transform().position() + m_FollowOffset;
  } else if (follow && m_Body == CameraBody::FramingTransposer) {
    pos = follow->transform().position() + m_TrackedObjectOffset - (rot * Vector3::forward()) * m_CameraDistance;
  }
  if (GameObject* look = m_LookAt.Get()) {
    Vector3 d = look->transform().position() + m_TrackedObjectOffset - pos;
    // A target at the camera's own position gives no direction, so the rotation stays.
    if (d.SqrMagnitude() > 1e-10f) rot = Quaternion::LookRotation(d);
  }
  // The rig owns this transform: it is where the camera would stand, before shake.
  t.SetPosition(pos);
  t.SetRotation(rot);
  // Added after the transform is written: with DoNothing the next update would otherwise read the
  // shake back and pile it up.
  if (auto* noise = GetComponent<CameraNoise>()) pos += rot * noise->Offset(time);
  state_ = {pos, rot, m_Lens};
  return state_;
}

}  // namespace engine
