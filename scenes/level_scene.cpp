#include "scenes/level_scene.h"

#include "battle_ui/level_screen_builder.h"
#include "engine/core/engine.h"
#include "scenes/camp_layout.h"
#include "scenes/patrol_builder.h"

namespace scenes {

std::string LevelSceneName(int levelNumber) { return "B_LevelScene_" + std::to_string(levelNumber); }

void BuildLevelScene(engine::Scene& scene, int levelNumber) {
  (void)levelNumber;  // the waves and spawner read it
  const CampLayout camp = LoadCampLayout(scene.engine());
  PatrolObjects patrol;
  BuildPlayer(scene, patrol);
  BuildPatrol(scene, camp, patrol);
  battle_ui::BuildLevelScreen(scene);
  // Further parts of the level, one call each (the camp's fences and tent, the spawner and
  // waves, the drops, the level screen), take the same camp layout and level number.
}

void RegisterLevelScenes(engine::Engine& engine, int count) {
  for (int n = 1; n <= count; ++n)
    engine.RegisterScene(LevelSceneName(n), [n](engine::Scene& scene) { BuildLevelScene(scene, n); });
}

}  // namespace scenes
