/*
 * Gathers the remote keys of four rooms into one registry and moves it into a new config manager
 * component. Three of the rooms also hand back shared asset holders, which go to the caller;
 * nothing is kept from the menu's call.
 */
#include "scenes/remote_keys.h"

#include <utility>

#include "battle/remote_keys.h"
#include "battle_ui/remote_keys.h"
#include "engine/core/game_object.h"
#include "menu/remote_keys.h"
#include "services/remote/remote_config_manager.h"
#include "shared_ui/remote_keys.h"

namespace scenes {

RemoteAssets RegisterRemoteKeys(services::RemoteKeyRegistry& keys) {
  RemoteAssets assets;
  assets.battle = battle::RegisterRemoteKeys(keys);
  assets.sharedUi = shared_ui::RegisterRemoteKeys(keys);
  assets.battleUi = battle_ui::RegisterRemoteKeys(keys);
  menu::RegisterRemoteKeys(keys);
  return assets;
}

services::RemoteConfigManager* AddRemoteConfigManager(engine::GameObject& o, RemoteAssets* assets) {
  services::RemoteKeyRegistry keys;
  RemoteAssets written = RegisterRemoteKeys(keys);
  // A null `assets` only drops these handles; the keys are registered either way.
  if (assets) *assets = std::move(written);
  return o.AddComponent<services::RemoteConfigManager>(std::move(keys));
}

}  // namespace scenes
