/*
 * Reads the string members of config.json into a map once, then answers lookups from the process
 * environment first and the map second. The environment is asked again on each lookup, so a
 * variable set after loading still wins.
 */
#include "engine/storage/config.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace engine {

AppConfig AppConfig::Load(const std::filesystem::path& dataFolder) {
  AppConfig config;
  std::filesystem::path file = dataFolder / "config.json";
  std::optional<std::string> text = ReadFile(file);
  if (!text) return config;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Broken text parses to a discarded value, which is not an object either, so one test covers bad
  // syntax and a top-level array alike.
  if (!j.is_object()) {
    // Say nothing about the content: it may hold secrets.
    log::Error("config: " + file.string() + " is not a JSON object; ignored");
    return config;
  }
  for (const auto& [name, value] : j.items()) {
    if (value.is_string())
      config.file_.emplace(name, value.get<std::string>());
    else
      log::Warning("config: '" + name + "' in " + file.string() + " is not a string; ignored");
  }
  return config;
}

std::optional<std::string> AppConfig::Get(std::string_view name) const {
  // getenv needs a terminated string, which a string_view does not promise.
  const char* env = std::getenv(std::string(name).c_str());
  if (env != nullptr && *env != '\0') return std::string(env);
  auto it = file_.find(name);
  if (it == file_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
