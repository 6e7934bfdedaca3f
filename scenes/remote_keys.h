#pragma once
// The remote reader with every room's keys: the one place that puts them together.
#include <memory>

namespace engine {
class GameObject;
}
namespace services {
class RemoteConfigManager;
class RemoteKeyRegistry;
}  // namespace services
namespace battle {
struct RemoteAssets;
}
namespace shared_ui {
struct RemoteAssets;
}
namespace battle_ui {
struct RemoteAssets;
}

namespace scenes {

// The data assets a reader writes, room by room (its scene settings).
struct RemoteAssets {
  std::shared_ptr<battle::RemoteAssets> battle;
  std::shared_ptr<shared_ui::RemoteAssets> sharedUi;
  std::shared_ptr<battle_ui::RemoteAssets> battleUi;
};

// Registers the keys of battle, the shared interface, the battle interface and the menu.
RemoteAssets RegisterRemoteKeys(services::RemoteKeyRegistry& keys);

// Adds the reader with every room's keys to `o`; `assets`, when given, receives what it writes.
services::RemoteConfigManager* AddRemoteConfigManager(engine::GameObject& o, RemoteAssets* assets = nullptr);

}  // namespace scenes
