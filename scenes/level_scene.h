#pragma once
// A level scene, built from data assets: the camp layout
// (assets/levels/camp.json) and the level's own data. Each part of the level is one builder
// call in BuildLevelScene, so tests, the headless program and a window build the same scene.
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// The scene name of a level: "B_LevelScene_" + the level number - 1 (level 1 is
// "B_LevelScene_0"; the map's level order names levels by number).
std::string LevelSceneName(int levelNumber);

void BuildLevelScene(engine::Scene& scene, int levelNumber);
// A level scene from a level asset named outright ("levels/level_ftue").
void BuildLevelScene(engine::Scene& scene, const std::string& levelAsset);

// Registers the scenes of levels 1 .. count ("B_LevelScene_0" .. "B_LevelScene_{count - 1}").
void RegisterLevelScenes(engine::Engine& engine, int count);

}  // namespace scenes
