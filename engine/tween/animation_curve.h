#pragma once
// A keyed curve: keyframes with in and out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys and clamped to the first and last key outside
// them. Data assets hold curves as JSON:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}
// or just the array of keys. Missing members keep their defaults (0).
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
  constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1); flat outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Smooth step from (t0, v0) to (t1, v1) with flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // An empty curve evaluates to 0.
  float Evaluate(float time) const;

  // Keys stay sorted by time; a key at an existing time replaces it. Returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key (0 for an empty curve): a curve used as an ease is read over 0..this.
  float Duration() const { return keys_.empty() ? 0.f : keys_.back().time; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);
void to_json(nlohmann::json& j, const AnimationCurve& c);
// A malformed curve is logged and leaves the curve as it was.
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
