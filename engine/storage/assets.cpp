#include "engine/storage/assets.h"

#include <cstdlib>

#include "engine/storage/data_folder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Names come from data (scene lists, remote values): keep them inside the root.
bool SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  for (const fs::path& part : fs::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace

Assets::Assets(fs::path root) : root_(std::move(root)) {}

fs::path Assets::DefaultRoot() {
  if (const char* env = std::getenv("CAMP_PATROL_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef CAMP_PATROL_ASSETS_DIR
  return CAMP_PATROL_ASSETS_DIR;
#else
  return "assets";
#endif
}

const nlohmann::json* Assets::Json(std::string_view name) {
  if (auto it = json_.find(name); it != json_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> parsed;
  if (!SafeName(name)) {
    log::Error("assets: '" + std::string(name) + "' is not a valid asset name");
  } else {
    fs::path file = root_ / (std::string(name) + ".json");
    if (std::optional<std::string> text = ReadFile(file); !text) {
      log::Error("assets: '" + std::string(name) + "' not found (" + file.string() + ")");
    } else {
      nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
      if (j.is_discarded())
        log::Error("assets: " + file.string() + " is not valid JSON");
      else
        parsed = std::make_unique<nlohmann::json>(std::move(j));
    }
  }
  const nlohmann::json* result = parsed.get();
  json_.emplace(std::string(name), std::move(parsed));
  return result;
}

}  // namespace engine
