#pragma once
// Every named scene of the game is registered here with its builder.
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The scene the program opens first; it holds the persistent managers.
inline constexpr const char* kFirstScene = "B_Splash";

void RegisterAll(engine::Engine& engine);

}  // namespace scenes
