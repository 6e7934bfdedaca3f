/*
 * Searches the engine's objects afresh on every call and keeps no result, so no pointer here
 * outlives its scene.
 */
#include "menu/shop/shop_links.h"

#include "engine/core/engine.h"

namespace menu {

IBundleChestOpening* FindBundleChestOpening(engine::Engine& engine) {
  return engine.FindObjectOfType<IBundleChestOpening>(true);
}
IDailyChestOpening* FindDailyChestOpening(engine::Engine& engine) { return engine.FindObjectOfType<IDailyChestOpening>(true); }

}  // namespace menu
