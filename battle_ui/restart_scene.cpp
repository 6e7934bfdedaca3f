/*
 * A press asks the game manager for the current level scene; the listener captures nothing, so it
 * does not rely on this component.
 */
#include "battle_ui/restart_scene.h"

#include "engine/ui/button.h"
#include "framework/flow/game_manager.h"

namespace battle_ui {

void RestartScene::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener([] {
      if (framework::GameManager* manager = framework::GameManager::Instance()) manager->LoadCurrentLevelScene(false);
    });
}

}  // namespace battle_ui
