/*
 * Keeps the services as one plain pointer that is never deleted here, so a connected object must
 * outlive its use.
 */
#include "battle_ui/level_screen_links.h"

#include "engine/core/statics.h"

namespace battle_ui {
namespace {
ILevelScreenServices* g_services = nullptr;
ENGINE_STATIC_RESET([] { g_services = nullptr; });
}  // namespace

ILevelScreenServices* ILevelScreenServices::Connected() { return g_services; }
void ILevelScreenServices::Connect(ILevelScreenServices* services) { g_services = services; }

}  // namespace battle_ui
