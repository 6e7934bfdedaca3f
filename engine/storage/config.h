#pragma once
// Deployment settings such as service keys and secrets: an environment variable of the
// name, else a string member of that name in config.json in the data folder. Values are
// never logged, only names.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AppConfig {
 public:
  // Reads dataFolder/config.json when present; a malformed file is logged once and ignored.
  static AppConfig Load(const std::filesystem::path& dataFolder);

  // The environment wins (an empty variable counts as unset), then config.json.
  std::optional<std::string> Get(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> file_;
};

}  // namespace engine
