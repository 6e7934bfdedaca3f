#include "framework/ui/ui_manager.h"

#include "framework/ui/panel_manager.h"

namespace framework {

// The menu starts with no popup current or queued from the level it came from.
void UIManager::Start() { framework::PanelManager::ResetPanels(); }

}  // namespace framework
