#pragma once
// The main menu ("B_MainMenu"), the hub between levels: the menu frame, then each tab's
// content, one builder call each.
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kMainMenuScene = "B_MainMenu";

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes
