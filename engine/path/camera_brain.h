#pragma once
// The camera rig's brain, on the object of a real Camera: each late update it picks the live
// virtual camera (highest m_Priority among the enabled ones; the most recently enabled wins a
// tie), and when that changes it blends from the previous view to the new one over
// m_DefaultBlend (game time, or real time with m_IgnoreTimeScale). The result drives the
// camera's transform and lens. A switch during a blend starts from the view as it stands.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/virtual_camera.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct BlendDefinition {
  BlendStyle m_Style = BlendStyle::EaseInOut;
  float m_Time = 2;
  std::function<float(float)> m_CustomCurve;  // for Custom: 0..1 to 0..1 (linear when empty)
  // The share of the new view at a fraction of the blend time.
  float Weight(float t) const;
};

class CameraBrain : public Component {
 public:
  BlendDefinition m_DefaultBlend;
  bool m_IgnoreTimeScale = false;

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  float BlendWeight() const;  // 1 when not blending
  const CameraState& output() const { return output_; }
  // (incoming, outgoing) when the live camera changes; outgoing null for the first.
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

  // What LateUpdate does; for tests and for a camera that must be placed at once.
  void ManualUpdate(float deltaTime);
  void LateUpdate() override;

 private:
  VirtualCamera* PickLive() const;
  void Apply(const CameraState& s);

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the outgoing camera, while it still lives
  CameraState fromSnapshot_;  // a frozen start (a switch during a blend, or the outgoing camera gone)
  bool fromFrozen_ = false;
  bool blending_ = false;
  float blendTime_ = 0, blendElapsed_ = 0;
  BlendDefinition blend_;
  CameraState output_;
};

}  // namespace engine
