#pragma once
// The remote reader with the keys a level reads: battle's, the shared interface's and the
// battle interface's (the menu's keys sit above).
#include <utility>

#include "battle/remote_keys.h"
#include "battle_ui/remote_keys.h"
#include "engine/core/game_object.h"
#include "services/remote/remote_config_manager.h"
#include "shared_ui/remote_keys.h"

namespace battle_ui::testing {

inline services::RemoteConfigManager* AddRemoteReader(engine::GameObject& o) {
  services::RemoteKeyRegistry keys;
  battle::RegisterRemoteKeys(keys);
  shared_ui::RegisterRemoteKeys(keys);
  battle_ui::RegisterRemoteKeys(keys);
  return o.AddComponent<services::RemoteConfigManager>(std::move(keys));
}

}  // namespace battle_ui::testing
