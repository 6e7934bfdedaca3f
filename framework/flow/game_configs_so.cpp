/*
 * Reads the game's identifiers from a JSON asset while keeping the publisher secret on a separate
 * route. GetGameConfigsSO gets the shared object from the engine's assets, and from_json maps JSON
 * members to fields. PellorinGameSecret asks the engine's configuration instead, so both lookups
 * need a current engine.
 */
#include "framework/flow/game_configs_so.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/config.h"
#include "engine/storage/json_bind.h"

namespace framework {

// A new field must be added to this list by hand; one left out compiles and takes its default in
// the copy, as icon does.
GameConfigsSO::GameConfigsSO(const GameConfigsSO& other)
    : companyName(other.companyName),
      teamID(other.teamID),
      productName(other.productName),
      bundleID(other.bundleID),
      version(other.version),
      pellorinGameID(other.pellorinGameID),
      socialAppID(other.socialAppID),
      iosBuildNo(other.iosBuildNo),
      drdBuildNo(other.drdBuildNo) {}

std::optional<std::string> GameConfigsSO::PellorinGameSecret() {
  return engine::Engine::Current().config().Get(PublisherSecretSetting);
}

std::shared_ptr<GameConfigsSO> GameConfigsSO::GetGameConfigsSO() {
  return engine::Engine::Current().assets().Load<GameConfigsSO>(CONFIGSFILEPATH);
}

void from_json(const nlohmann::json& j, GameConfigsSO& c) {
  engine::GetIf(j, "companyName", c.companyName);
  engine::GetIf(j, "teamID", c.teamID);
  engine::GetIf(j, "productName", c.productName);
  engine::GetIf(j, "bundleID", c.bundleID);
  engine::GetIf(j, "version", c.version);
  engine::GetIf(j, "pellorinGameID", c.pellorinGameID);
  engine::GetIf(j, "socialAppID", c.socialAppID);
  engine::GetIf(j, "iosBuildNo", c.iosBuildNo);
  engine::GetIf(j, "drdBuildNo", c.drdBuildNo);
  engine::GetIf(j, "icon", c.icon);
  // Only the key's presence is tested and the value is never read, so it cannot end up in the log
  // message.
  if (j.is_object() && j.contains("pellorinGameSecret"))
    engine::log::Warning(std::string("GameConfigs: a publisher secret in the asset is ignored; set ") +
                         GameConfigsSO::PublisherSecretSetting + " instead");
}

}  // namespace framework
