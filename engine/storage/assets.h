#pragma once
// Data assets: JSON files under an assets root, loaded by name ("levels/level_1" is
// <root>/levels/level_1.json) and cached.
//
// Load<T> binds with nlohmann from_json, found by argument-dependent lookup beside T. Missing
// members keep T's defaults only if from_json reads them with GetIf (engine/storage/json_bind.h);
// unknown members are ignored. The same shared object is returned for a name and type every
// time: data assets are shared and mutable (remote configuration writes into them at run time).
// Use from the main thread.
//
// A type may say what makes a bound value unusable with a function beside it (found by
// argument-dependent lookup):
//   std::string AssetProblem(const T& value);   // empty when the value can be used
// Such an asset loads as nullptr. Every file that fails (missing, not JSON, not binding, or
// with a problem) is said in one error line that names the file, and is listed in Failures().
#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/json_bind.h"

namespace engine {

template <class T>
concept HasAssetProblem = requires(const T& v) {
  { AssetProblem(v) } -> std::convertible_to<std::string>;
};

// One asset file that could not be used.
struct AssetFailure {
  std::string name;     // the asset's name ("menu/map_cards")
  std::string file;     // its file, empty for a name that is refused outright
  std::string problem;  // what is wrong with it
};

class Assets {
 public:
  explicit Assets(std::filesystem::path root);

  // $CAMP_PATROL_ASSETS when set, else the project's assets folder chosen at build time.
  static std::filesystem::path DefaultRoot();
  const std::filesystem::path& Root() const { return root_; }

  // The parsed file, cached; nullptr (logged once) when missing, malformed or a bad name.
  const nlohmann::json* Json(std::string_view name);

  // The bound object, cached per name and type; nullptr (logged) when the file is missing or
  // binding fails. T must be default-constructible.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    Key key{std::string(name), std::type_index(typeid(T))};
    if (auto it = objects_.find(key); it != objects_.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> object;
    if (const nlohmann::json* j = Json(name)) {
      // Lines about its members name the file; a file bound inside (a list of named entries)
      // names itself and hands the name back.
      const std::string file = FileOf(name);
      const std::string* outer = jsonBindFile;
      jsonBindFile = &file;
      try {
        auto made = std::make_shared<T>();
        j->get_to(*made);
        std::string problem;
        if constexpr (HasAssetProblem<T>) problem = AssetProblem(std::as_const(*made));
        if (problem.empty())
          object = std::move(made);
        else
          Fail(key.first, file, problem);
      } catch (const std::exception& e) {
        Fail(key.first, file, std::string("cannot be read (") + e.what() + ")");
      }
      jsonBindFile = outer;
    }
    // A failure is remembered too, so a missing asset asked for every frame logs once.
    objects_.emplace(std::move(key), object);
    return object;
  }

  // Registers an asset built in code under a name (replacing a loaded one); null removes it.
  template <class T>
  void Put(std::string_view name, std::shared_ptr<T> object) {
    Key key{std::string(name), std::type_index(typeid(T))};
    if (object)
      objects_.insert_or_assign(std::move(key), std::static_pointer_cast<void>(std::move(object)));
    else
      objects_.erase(key);
  }

  // For readers of Json(): the named file parsed but holds nothing usable. Said in one error
  // line naming the file (once per name, and not when the file already failed).
  void Unusable(std::string_view name, std::string problem);

  // Every file that failed so far, in the order it was asked for.
  const std::vector<AssetFailure>& Failures() const { return failures_; }

 private:
  using Key = std::pair<std::string, std::type_index>;
  std::string FileOf(std::string_view name) const;
  void Fail(std::string name, std::string file, std::string problem);

  std::vector<AssetFailure> failures_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;  // null: failed
  std::map<Key, std::shared_ptr<void>> objects_;
};

}  // namespace engine
