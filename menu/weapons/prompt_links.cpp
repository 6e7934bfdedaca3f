/*
 * Defines the three hooks and clears them on the static reset, so that a callback bound in one
 * engine does not reach the next.
 */
#include "menu/weapons/prompt_links.h"

#include "engine/core/statics.h"

namespace menu {

std::function<framework::IPanel*()> PromptLinks::GemPromptPanel;
std::function<framework::IPanel*()> PromptLinks::LegendaryWeaponPanel;
std::function<bool()> PromptLinks::LegendaryWeaponGranted;

ENGINE_STATIC_RESET([] {
  PromptLinks::GemPromptPanel = nullptr;
  PromptLinks::LegendaryWeaponPanel = nullptr;
  PromptLinks::LegendaryWeaponGranted = nullptr;
});

}  // namespace menu
