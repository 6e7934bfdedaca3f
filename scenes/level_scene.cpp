#include "scenes/level_scene.h"

#include "battle/level_builder.h"
#include "battle/level_data.h"
#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle_ui/level_screen_builder.h"
#include "engine/core/engine.h"
#include "scenes/screen_feedback.h"

namespace scenes {

std::string LevelSceneName(int levelNumber) { return "B_LevelScene_" + std::to_string(levelNumber - 1); }

void BuildLevelScene(engine::Scene& scene, int levelNumber) {
  BuildLevelScene(scene, battle::LevelAssetName(levelNumber));
}

void BuildLevelScene(engine::Scene& scene, const std::string& levelAsset) {
  const battle::PatrolLayout patrolLayout = battle::LoadPatrolLayout(scene.engine());
  battle::PatrolObjects patrol;
  battle::BuildPlayer(scene, patrol);
  battle::BuildPatrol(scene, patrolLayout, patrol);
  battle::BuildCamp(scene.CreateObject("Battle"), levelAsset);
  battle_ui::BuildLevelScreen(scene);
  AddTapRipples(scene);  // they play only while the level is not playing (its popups)
  // The camp (tent, fences, spawner and waves, drops) reads the level's data; the level
  // screen sits over it. Further parts of the level come in as one call each.
}

void RegisterLevelScenes(engine::Engine& engine, int count) {
  for (int n = 1; n <= count; ++n)
    engine.RegisterScene(LevelSceneName(n), [n](engine::Scene& scene) { BuildLevelScene(scene, n); });
}

}  // namespace scenes
