/*
 * Stores keyframes and interpolates between them. Keys enter through AddKey, which keeps them
 * sorted with one key per time, and Evaluate relies on that for its binary search and for a
 * divisor that is never zero. Loading from JSON builds a separate curve the same way and replaces
 * the target only once every key has been read.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/json_bind.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero in the slope, so the curve becomes a single key holding the
  // end value.
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
  float slope = (v1 - v0) / (t1 - t0);
  // Hermite interpolation is a straight line when both inner tangents equal the slope: (0,0) to
  // (2,1) gives 0.5 for each. The outer tangents are not used, as Evaluate clamps there.
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

// Returns -1 for a rejected key. Tangents are not checked here, because an infinite one is how a
// step is written.
int AnimationCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
    log::Warning("curve: a key with a non-finite time or value is ignored");
    return -1;
  }
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN fails every comparison and would send the search below to the end of the list, so it reads
  // as the first key.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Time now lies strictly between the first and last key, so hi is a real key and has one before
  // it.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  float dt = b.time - a.time;
  float s = (time - a.time) / dt;
  // Infinite tangents mean a step (the value holds until the next key).
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the 0..1 span of s. At s = 0.5 h10
  // is 0.125; with dt 2 and an out-tangent of 1 it adds 0.25.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void to_json(nlohmann::json& j, const Keyframe& k) {
  j = nlohmann::json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
  GetIf(j, "time", k.time);
  GetIf(j, "value", k.value);
  GetIf(j, "inTangent", k.inTangent);
  GetIf(j, "outTangent", k.outTangent);
}

void to_json(nlohmann::json& j, const AnimationCurve& c) { j = nlohmann::json{{"keys", c.keys()}}; }

void from_json(const nlohmann::json& j, AnimationCurve& c) {
  const nlohmann::json* keys = nullptr;
  if (j.is_array()) keys = &j;
  else if (j.is_object() && j.contains("keys") && j["keys"].is_array()) keys = &j["keys"];
  if (!keys) {
    log::Warning("curve: expected an array of keys; curve kept");
    return;
  }
  // Filled apart from c, so a bad key halfway through the array leaves c untouched.
  AnimationCurve made;
  for (const auto& k : *keys) {
    if (!k.is_object()) {
      log::Warning("curve: a key must be an object; curve kept");
      return;
    }
    made.AddKey(k.get<Keyframe>());
  }
  c = std::move(made);
}

}  // namespace engine
