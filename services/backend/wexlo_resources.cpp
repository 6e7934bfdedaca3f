/*
 * Looks up scene-object templates by name, trying the scene's registrations first and then the
 * built-in table.
 */
#include "services/backend/wexlo_resources.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "services/backend/compliance_prompt.h"
#include "services/backend/network_offline_prompt.h"

namespace services {
namespace {
std::map<std::string, engine::Prefab> g_registered;
// Drops registrations on a static reset, so pointers Load returned to them must not be kept across
// one.
ENGINE_STATIC_RESET([] { g_registered.clear(); });
}  // namespace

void WexloResources::Register(const std::string& name, engine::Prefab prefab) {
  // Registering a name again replaces the earlier template.
  g_registered[name] = std::move(prefab);
}

const engine::Prefab* WexloResources::Load(const std::string& name) {
  if (auto it = g_registered.find(name); it != g_registered.end()) return &it->second;
  static const std::map<std::string, engine::Prefab> builtIn = {
      {"NetworkOfflinePrompt", &NetworkOfflinePrompt::BuildTemplate},
      {"CompliancePrompt", &CompliancePrompt::BuildTemplate},
  };
  // The built-in table is static, so its pointers outlive the call.
  if (auto it = builtIn.find(name); it != builtIn.end()) return &it->second;
  engine::log::Error("(Wexlo) no template named " + name);
  return nullptr;
}

}  // namespace services
