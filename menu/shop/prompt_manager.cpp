#include "menu/shop/prompt_manager.h"

#include "battle_ui/panels/panel_manager.h"
#include "engine/core/log.h"

namespace menu {

void PromptManager::OpenGemPrompt() {
  PromptManager* prompts = Instance();
  if (!prompts || !prompts->gemPromptPanel) {
    engine::log::Warning("PromptManager: no gem prompt in the menu");
    return;
  }
  battle_ui::PanelManager::RequestQueueMainMenu(prompts->gemPromptPanel.Get(), nullptr, 0.2f, engine::Ease::OutQuint);
}

}  // namespace menu
