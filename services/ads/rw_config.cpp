/*
 * Reads the ad key from the engine's configuration and the two switches from its stored settings,
 * where any integer but 0 means on. Reading the key allows for there being no current engine and
 * then gives an empty string; the switches go straight to the engine and need one.
 */
#include "services/ads/rw_config.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/storage/config.h"
#include "engine/storage/settings.h"

namespace services {

std::string RWConfig::AppKey() {
  if (!engine::Engine::HasCurrent()) return {};
  return engine::Engine::Current().config().Get(kAppKeySetting).value_or("");
}

bool RWConfig::IsWellFormedAppKey(const std::string& key) {
  if (key.size() != kAppKeyLength) return false;
  // The bytes are taken as unsigned char because std::isalnum is undefined for negative values,
  // which a plain char may hold.
  for (unsigned char c : key)
    if (!std::isalnum(c) && c != '-') return false;
  return true;
}

// Unit identifiers of the simulated network; a store build supplies its own.
const std::string& RWConfig::BannerUnitID() {
  static const std::string id = "3f9a61c0d2e84b17";
  return id;
}
const std::string& RWConfig::RewardedUnitID() {
  static const std::string id = "8b2e4d7a1c6f0935";
  return id;
}
const std::string& RWConfig::InterUnitID() {
  static const std::string id = "c5d07e2b9a4f1368";
  return id;
}

bool RWConfig::IsAdsEnable() { return engine::Engine::Current().settings().GetInt(IsAdsEnableKey, 1) != 0; }

bool RWConfig::IsDebugAdsEnable() { return engine::Engine::Current().settings().GetInt(IsDebugAdsEnableKey, 0) != 0; }

void RWConfig::SetIsDebugAdsEnable(bool value) {
  engine::Engine::Current().settings().SetInt(IsDebugAdsEnableKey, value ? 1 : 0);
}

}  // namespace services
