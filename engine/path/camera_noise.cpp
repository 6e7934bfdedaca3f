#include "engine/path/camera_noise.h"

#include <cmath>

namespace engine {

Vector3 CameraNoise::Offset(double time) const {
  if (m_AmplitudeGain == 0) return {};
  // Sums of incommensurate sines: smooth, never repeating quickly, and the same every run.
  double t = time * frequency * m_FrequencyGain * 2 * 3.14159265358979;
  auto wave = [t](double a, double b, double phase) {
    return static_cast<float>(0.6 * std::sin(t * a + phase) + 0.4 * std::sin(t * b + phase * 1.7));
  };
  return Vector3{wave(1.0, 2.31, 0.3) * amplitude.x, wave(1.13, 2.77, 1.9) * amplitude.y,
                 wave(0.91, 1.93, 4.1) * amplitude.z} *
         m_AmplitudeGain;
}

}  // namespace engine
