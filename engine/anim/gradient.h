#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended or stepped.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  Gradient() = default;
  // Start colour at 0, end colour at 1 (alphas from the colours).
  static Gradient TwoColor(Color start, Color end);

  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode = GradientMode::Blend;

  // No keys: white. Outside the keys the nearest key holds.
  Color Evaluate(float time) const;
  bool operator==(const Gradient&) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
