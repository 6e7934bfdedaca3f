#pragma once
// The remote reader with every key a menu test world reads: battle's, the shared interface's,
// the battle interface's and the menu's (as the first scene has it).
#include <utility>

#include "battle/remote_keys.h"
#include "battle_ui/remote_keys.h"
#include "engine/core/game_object.h"
#include "menu/remote_keys.h"
#include "services/remote/remote_config_manager.h"
#include "shared_ui/remote_keys.h"

namespace menu::testing {

inline services::RemoteConfigManager* AddRemoteReader(engine::GameObject& o) {
  services::RemoteKeyRegistry keys;
  battle::RegisterRemoteKeys(keys);
  shared_ui::RegisterRemoteKeys(keys);
  battle_ui::RegisterRemoteKeys(keys);
  menu::RegisterRemoteKeys(keys);
  return o.AddComponent<services::RemoteConfigManager>(std::move(keys));
}

}  // namespace menu::testing
