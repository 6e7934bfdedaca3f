#pragma once
// Hand-held shake for a virtual camera: a smooth, deterministic wobble of its position whose
// size is m_AmplitudeGain x amplitude and whose speed is m_FrequencyGain x frequency.
// A gain of 0 is still.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CameraNoise : public Component {
 public:
  float m_AmplitudeGain = 1;
  float m_FrequencyGain = 1;
  Vector3 amplitude{0.3f, 0.3f, 0.1f};  // world units at gain 1
  float frequency = 1;                 // cycles per second at gain 1

  // The offset at a time (seconds of whatever clock the rig runs on).
  Vector3 Offset(double time) const;
};

}  // namespace engine
