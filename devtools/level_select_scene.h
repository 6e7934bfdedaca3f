#pragma once
// The level list ("B_LevelSelect"): registered only with the developer switch on.
namespace engine {
class Scene;
}

namespace devtools {

inline constexpr const char* kLevelSelectScene = "B_LevelSelect";

void BuildLevelSelectScene(engine::Scene& scene);

}  // namespace devtools
