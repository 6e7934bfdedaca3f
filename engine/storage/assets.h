#pragma once
// Data assets: JSON files under an assets root, loaded by name ("levels/level_1" is
// <root>/levels/level_1.json) and cached.
//
// Load<T> binds with nlohmann from_json, found by argument-dependent lookup beside T. Missing
// members keep T's defaults only if from_json reads them with GetIf (engine/storage/json_bind.h);
// unknown members are ignored. The same shared object is returned for a name and type every
// time: data assets are shared and mutable (remote configuration writes into them at run time).
// Use from the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/log.h"

namespace engine {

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
      try {
        auto made = std::make_shared<T>();
        j->get_to(*made);
        object = std::move(made);
      } catch (const std::exception& e) {
        log::Error("assets: cannot read '" + key.first + "': " + e.what());
      }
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

 private:
  using Key = std::pair<std::string, std::type_index>;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;  // null: failed
  std::map<Key, std::shared_ptr<void>> objects_;
};

}  // namespace engine
