#pragma once
// The menu's remote keys: the values of menu/remote_values.h with their built-in records (what
// holds until a remote list says otherwise).
namespace services {
class RemoteKeyRegistry;
}

namespace menu {

void RegisterRemoteKeys(services::RemoteKeyRegistry& keys);

}  // namespace menu
