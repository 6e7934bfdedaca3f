#pragma once
// A level scene ("B_LevelScene_{n}"), built from data assets: the camp layout
// (assets/levels/camp.json) and the level's own data. Each part of the level is one builder
// call in BuildLevelScene, so tests, the headless program and a window build the same scene.
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// The scene name of a level: "B_LevelScene_" + the level number.
std::string LevelSceneName(int levelNumber);

void BuildLevelScene(engine::Scene& scene, int levelNumber);

// Registers "B_LevelScene_1" .. "B_LevelScene_{count}".
void RegisterLevelScenes(engine::Engine& engine, int count);

}  // namespace scenes
