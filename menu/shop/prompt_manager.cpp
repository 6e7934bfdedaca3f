/*
 * Opens the gem prompt by queueing the singleton's panel with the main menu's panel manager;
 * without a singleton or a panel it only logs.
 */
#include "menu/shop/prompt_manager.h"

#include "engine/core/log.h"
#include "framework/ui/panel_manager.h"

namespace menu {

void PromptManager::OpenGemPrompt() {
  PromptManager* prompts = Instance();
  if (!prompts || !prompts->gemPromptPanel) {
    engine::log::Warning("PromptManager: no gem prompt in the menu");
    return;
  }
  framework::PanelManager::RequestQueueMainMenu(prompts->gemPromptPanel.Get(), nullptr, 0.2f, engine::Ease::OutQuint);
}

}  // namespace menu
