/*
 * Turns asset names into files under one root, parses a file on first request and keeps the
 * outcome, good or bad, for the life of the object. A lookup runs from the name check to the path,
 * the read and the parse. A step that fails records the failure and leaves a null in the cache,
 * which the typed loads in the header turn into null objects.
 */
#include "engine/storage/assets.h"

#include <cstdlib>

#include "engine/storage/data_folder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Names come from data (scene lists, remote values): keep them inside the root.
bool SafeName(std::string_view name) {
  // Joining the root with an absolute path would drop the root, and a NUL would cut the path short
  // at the system call.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  // "levels/../../outside" splits into levels, .., .., outside and is refused at its second part.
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

std::string Assets::FileOf(std::string_view name) const { return (root_ / (std::string(name) + ".json")).string(); }

void Assets::Fail(std::string name, std::string file, std::string problem) {
  log::Error("assets: " + (file.empty() ? "'" + name + "'" : file) + ": " + problem);
  // The strings are moved last because the log line above still reads them.
  failures_.push_back({std::move(name), std::move(file), std::move(problem)});
}

void Assets::Unusable(std::string_view name, std::string problem) {
  for (const AssetFailure& f : failures_)
    if (f.name == name) return;
  // A refused name gets no file, so the log line quotes the name instead.
  Fail(std::string(name), SafeName(name) ? FileOf(name) : "", std::move(problem));
}

const nlohmann::json* Assets::Json(std::string_view name) {
  // A cached null returns here too, so a failed name is neither read nor logged again.
  if (auto it = json_.find(name); it != json_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> parsed;
  if (!SafeName(name)) {
    Fail(std::string(name), "", "not a valid asset name");
  } else {
    const std::string file = FileOf(name);
    if (std::optional<std::string> text = ReadFile(file); !text) {
      Fail(std::string(name), file, "not found");
    } else {
      nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
      if (j.is_discarded())
        Fail(std::string(name), file, text->empty() ? "empty, not JSON" : "not valid JSON");
      else
        parsed = std::make_unique<nlohmann::json>(std::move(j));
    }
  }
  // Taken before the move below empties `parsed`; the heap object keeps its address inside the
  // map.
  const nlohmann::json* result = parsed.get();
  json_.emplace(std::string(name), std::move(parsed));
  return result;
}

}  // namespace engine
