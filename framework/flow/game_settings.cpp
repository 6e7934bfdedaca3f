/*
 * Reads and writes the GameSettings asset, asking the current engine's asset cache for it in every
 * call and keeping no pointer of its own. With the asset missing, reads give null or false and
 * writes do nothing.
 */
#include "framework/flow/game_settings.h"

#include "engine/core/engine.h"
#include "engine/storage/assets.h"

namespace framework {

std::shared_ptr<GameSettingsSO> GameSettings::GameSettingsSo() {
  return engine::Engine::Current().assets().Load<GameSettingsSO>(SETTINGSFILEPATH);
}

std::shared_ptr<SceneLoadSettingsSO> GameSettings::SelectedSceneLoadSettings() {
  auto asset = GameSettingsSo();
  if (!asset) return nullptr;
  // Points at the member but shares ownership of the whole asset, so the lists stay valid while a
  // caller holds this pointer.
  return std::shared_ptr<SceneLoadSettingsSO>(asset, &asset->SelectedSceneLoadSettings);
}

// Changes the loaded object in memory; nothing here writes it back to a file.
void GameSettings::SetSelectedSceneLoadSettings(const SceneLoadSettingsSO& value) {
  if (auto asset = GameSettingsSo()) asset->SelectedSceneLoadSettings = value;
}

bool GameSettings::IsUsingLevelScene() {
  auto asset = GameSettingsSo();
  return asset && asset->IsUsingLevelScene;
}

void GameSettings::SetIsUsingLevelScene(bool value) {
  if (auto asset = GameSettingsSo()) asset->IsUsingLevelScene = value;
}

}  // namespace framework
