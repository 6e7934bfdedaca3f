#pragma once
// The tutorial level "B_LevelScene_FTUE": a level scene built from its own level asset, with
// the in-battle guidance over its level screen. A fresh install plays it first.
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kTutorialScene = "B_LevelScene_FTUE";
inline constexpr const char* kTutorialLevelAsset = "levels/level_ftue";

void BuildTutorialScene(engine::Scene& scene);

}  // namespace scenes
