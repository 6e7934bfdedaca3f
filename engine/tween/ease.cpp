/*
 * Maps progress from 0 to 1 through a chosen easing formula, and converts eases to and from the
 * names used in JSON. EvaluateEase handles both ends before the formulas, so each ease starts at
 * exactly 0 and ends at exactly 1. The name functions treat the enum value as an index into
 * kNames, so the order of that table must match the enum.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
// Sets how far the Back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42,
// and OutBack rises to about 1.1 near t = 0.58.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1, at t of about 0.364, 0.727 and 0.909. Each later one is
// shifted to its own lowest point: the second bottoms out at 0.75 near t = 0.545, the next ones at
// 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN reads as the start
  // The formulas alone would miss the ends: OutExpo gives about 0.999 at t = 1, and InExpo about
  // 0.001 at t = 0.
  if (t >= 1) return 1;
  using std::cos, std::sin, std::pow, std::sqrt;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cos(t * kPiF / 2);
    case Ease::OutSine: return sin(t * kPiF / 2);
    case Ease::InOutSine: return -(cos(kPiF * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
    // 0.875. The other power eases follow the same pattern.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - pow(-2 * t + 2, 5.f) / 2;
    case Ease::InExpo: return pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return 1 - pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? pow(2.f, 20 * t - 10) / 2 : (2 - pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - sqrt(1 - t * t);
    case Ease::OutCirc: return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      // Each half is used only where its root is real: 4t^2 stays below 1 under t = 0.5, and (2 -
      // 2t)^2 is at most 1 from there on.
      return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2 : (sqrt(1 - pow(-2 * t + 2, 2.f)) + 1) / 2;
    case Ease::InElastic: {
      constexpr float c4 = 2 * kPiF / 3;
      // The sine has a period of 0.3 in t and grows towards the end. The 10.75 offset puts it at
      // -1 when t = 1, so the negated result arrives at 1.
      return -pow(2.f, 10 * t - 10) * sin((t * 10 - 10.75f) * c4);
    }
    case Ease::OutElastic: {
      constexpr float c4 = 2 * kPiF / 3;
      return pow(2.f, -10 * t) * sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float c5 = 2 * kPiF / 4.5f;
      // Both halves give 0.5 at t = 0.5, where the sine is -1 and the power is 1, so the curve
      // does not jump.
      return t < 0.5f ? -(pow(2.f, 20 * t - 10) * sin((20 * t - 11.125f) * c5)) / 2
                      : pow(2.f, -20 * t + 10) * sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the listed eases, which then runs linearly, in line with the
  // name EaseName gives it.
  return t;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

// The match is exact and case-sensitive, so "outquad" does not find OutQuad.
std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

void to_json(nlohmann::json& j, Ease ease) { j = std::string(EaseName(ease)); }

void from_json(const nlohmann::json& j, Ease& ease) {
  if (j.is_string()) {
    if (auto e = ParseEase(j.get_ref<const std::string&>())) {
      ease = *e;
      return;
    }
    log::Warning("tween: unknown ease '" + j.get<std::string>() + "'; " + std::string(EaseName(kDefaultEase)) +
                 " used");
  } else {
    log::Warning("tween: an ease must be a name; " + std::string(EaseName(kDefaultEase)) + " used");
  }
  // Bad input overwrites the previous ease with the default, unlike a malformed curve, which keeps
  // its old keys.
  ease = kDefaultEase;
}

}  // namespace engine
