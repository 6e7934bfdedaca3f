#pragma once
// Duration, delay and ease of one tween, set in a scene: {0.5f, 0, engine::Ease::OutCubic}.
#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"
#include "engine/tween/ease.h"

namespace framework {

struct TweenTimeValues {
  float duration = 0;
  float delay = 0;
  engine::Ease ease = engine::kDefaultEase;
};

inline void from_json(const nlohmann::json& j, TweenTimeValues& v) {
  engine::GetIf(j, "duration", v.duration);
  engine::GetIf(j, "delay", v.delay);
  engine::GetIf(j, "ease", v.ease);
}

}  // namespace framework
