#pragma once
// Eases by name: the standard easing curves over a normalised time 0..1 (0 maps to 0 and
// 1 to 1; Back and Elastic overshoot in between). Names are the enumerator names
// ("OutCubic"), which is also how data assets spell them.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// What a tween uses when nobody chose an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value at normalised time t (t is clamped to 0..1).
float EvaluateEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Exact enumerator names; empty for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

// JSON: the ease's name. An unknown name or a non-text member is logged and reads as the
// default ease, so a typo in a data asset never stops a tween.
void to_json(nlohmann::json& j, Ease ease);
void from_json(const nlohmann::json& j, Ease& ease);

}  // namespace engine
