#include "battle_ui/level_screen_links.h"

#include "engine/core/statics.h"

namespace battle_ui {

std::function<void(const std::string&)> LevelScreenLinks::LogLevelQuitFailEvent;
std::function<void(bool)> LevelScreenLinks::SetBannerShown;

ENGINE_STATIC_RESET([] { LevelScreenLinks::Reset(); });

void LevelScreenLinks::Reset() {
  LogLevelQuitFailEvent = nullptr;
  SetBannerShown = nullptr;
}

}  // namespace battle_ui
