#pragma once
// Every named scene of the game is registered here with its builder: the first scene, the
// main menu, the tutorial level and the level scenes.
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The scene the program opens first; it holds the persistent managers.
inline constexpr const char* kFirstScene = "B_Splash";
// The level scenes registered with the others (levels/level_1 .. level_21).
inline constexpr int kLevelCount = 21;

void RegisterAll(engine::Engine& engine);

}  // namespace scenes
