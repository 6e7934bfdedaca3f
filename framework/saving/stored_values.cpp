#include "framework/saving/stored_values.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"

namespace framework {
namespace {

// Keys already said in this run: a value read every frame is said once.
std::set<std::string, std::less<>> said;

ENGINE_STATIC_RESET([] { said.clear(); });

std::string RangeText(int min, int max) {
  if (max == INT_MAX) return std::to_string(min) + " or more";
  return std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

int LoadStoredInt(std::string_view key, int def, int min, int max, std::string_view what) {
  const int value = engine::Engine::Current().settings().GetInt(key, def);
  if (value >= min && value <= max) return value;
  if (said.insert(std::string(key)).second)
    engine::log::Warning("settings: '" + std::string(key) + "' = " + std::to_string(value) + " is no " +
                         std::string(what) + " (" + RangeText(min, max) + "); " + std::to_string(def) +
                         " is used, and the stored value is kept until a sound one is written");
  return def;
}

int SaturatingAdd(int a, long long b) {
  // b beyond the int range still saturates: clamp it first so the sum cannot overflow.
  const long long bb = std::clamp<long long>(b, INT_MIN, INT_MAX);
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + bb, INT_MIN, INT_MAX));
}

}  // namespace framework
