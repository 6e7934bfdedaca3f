#pragma once
// The development scenes: weapon models and floating numbers, path positions, a bare spawner
// with walking dummies. Registered, and listed under "TEST SCENES" in the debug console, only
// with the developer switch.
#include <array>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace devtools {

inline constexpr const char* kTestWeaponsScene = "B_TestWeapons";
inline constexpr const char* kTestDollyPointScene = "B_TestDollyPoint";
inline constexpr const char* kTestSpawnerScene = "B_TestSpawner";
inline constexpr std::array<const char*, 3> kTestScenes{kTestWeaponsScene, kTestDollyPointScene, kTestSpawnerScene};
inline constexpr const char* kTestScenesCategory = "TEST SCENES";

void BuildTestWeaponsScene(engine::Scene& scene);
void BuildTestDollyPointScene(engine::Scene& scene);
void BuildTestSpawnerScene(engine::Scene& scene);

// Nothing with the developer switch off.
void RegisterTestScenes(engine::Engine& engine);

}  // namespace devtools
