#include "framework/ui_manager.h"

#include "battle_ui/panels/panel_manager.h"

namespace framework {

// The menu starts with no popup current or queued from the level it came from.
void UIManager::Start() { battle_ui::PanelManager::ResetPanels(); }

}  // namespace framework
