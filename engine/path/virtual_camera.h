#pragma once
// A virtual camera of the camera rig: where a real camera would be and how it would see.
// The rig's brain makes the live one (highest m_Priority among the enabled; the most
// recently enabled wins a tie) drive the real camera, blending when the live one changes.
//
// Body (position):
//   DoNothing:         its own transform;
//   Transposer:        m_Follow's position + m_FollowOffset (world axes);
//   FramingTransposer: m_Follow's position + m_TrackedObjectOffset, seen from m_CameraDistance
//                      behind along the camera's own forward (its rotation is kept).
// Aim (rotation): with m_LookAt, turned to look at its position + m_TrackedObjectOffset;
// otherwise its own rotation. An attached CameraNoise shakes the position.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct LensSettings {
  float FieldOfView = 60;
  float OrthographicSize = 5;
  float NearClipPlane = 0.3f;
  float FarClipPlane = 1000;
};

struct CameraState {
  Vector3 position;
  Quaternion rotation;
  LensSettings lens;
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

enum class CameraBody { DoNothing, Transposer, FramingTransposer };

class VirtualCamera : public Component {
 public:
  int m_Priority = 10;
  Ref<GameObject> m_Follow;
  Ref<GameObject> m_LookAt;
  CameraBody m_Body = CameraBody::Transposer;
  Vector3 m_FollowOffset{0, 0, -10};
  Vector3 m_TrackedObjectOffset{};
  float m_CameraDistance = 10;
  LensSettings m_Lens;

  // Works out the state for now (moving its own transform to it) and returns it.
  CameraState UpdateState(double time);
  const CameraState& State() const { return state_; }
  std::uint64_t activationSerial() const { return serial_; }

  void OnEnable() override;

 private:
  CameraState state_;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
