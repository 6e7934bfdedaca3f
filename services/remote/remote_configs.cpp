/*
 * Keeps the installed list in file-level state shared by all callers, and clears it together with
 * the subscribers when the engine's statics are reset.
 */
#include "services/remote/remote_configs.h"

#include "engine/core/statics.h"

namespace services {
namespace {
std::vector<RemoteConfigData> g_configs;
bool g_installed = false;
}  // namespace

engine::Event<> RemoteConfigs::OnRemoteConfigLoaded;

ENGINE_STATIC_RESET([] {
  g_configs.clear();
  g_installed = false;
  RemoteConfigs::OnRemoteConfigLoaded.Clear();
});

void RemoteConfigs::SetRemoteConfigs(std::vector<RemoteConfigData> configs) {
  g_configs = std::move(configs);
  g_installed = true;
  // Raised last, so that subscribers looking up keys already see the new list and the installed
  // flag.
  OnRemoteConfigLoaded.Raise();
}

const std::vector<RemoteConfigData>& RemoteConfigs::remoteConfigData() { return g_configs; }

bool RemoteConfigs::IsInstalled() { return g_installed; }

// The pointer refers into the stored list, so it must not be kept beyond the next installation or
// reset.
const std::string* RemoteConfigs::Find(std::string_view key) {
  for (const RemoteConfigData& d : g_configs)
    if (d.key == key) return &d.value;
  return nullptr;
}

void RemoteConfigs::WarnUnconvertible(std::string_view key, const std::string& text, const char* type) {
  engine::log::Warning("remote: value of '" + std::string(key) + "' (" + remote_parse::ForLog(text) +
                       ") is not a valid " + type + "; the default is used");
}

}  // namespace services
