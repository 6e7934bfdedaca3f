#pragma once
// The "GameConfigs" data asset: studio, product and service identifiers shown by the splash
// screen. The publisher service's game secret is not asset data: it is the deployment
// setting CAMP_PATROL_PUBLISHER_SECRET (environment or config.json in the data folder).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace framework {

struct GameConfigsSO {
  static constexpr const char* CONFIGSFILEPATH = "GameConfigs";
  static constexpr const char* PublisherSecretSetting = "CAMP_PATROL_PUBLISHER_SECRET";

  std::string companyName = "Ombrellum";
  std::string teamID = "QV7R4M2KDX";
  std::string productName;
  std::string bundleID;
  std::string version;
  std::string pellorinGameID;
  std::string socialAppID;
  int iosBuildNo = 0;
  int drdBuildNo = 1;
  std::string icon;  // sprite name of the app icon

  GameConfigsSO() = default;
  // Copies the identifiers and build numbers, not the icon.
  GameConfigsSO(const GameConfigsSO& other);
  GameConfigsSO& operator=(const GameConfigsSO&) = delete;

  // The publisher secret from the deployment settings; empty when it is not set. Never log it.
  static std::optional<std::string> PellorinGameSecret();

  // The loaded asset; null (logged) when missing.
  static std::shared_ptr<GameConfigsSO> GetGameConfigsSO();
};

// A "pellorinGameSecret" member in the asset is ignored, with a warning that names no value.
void from_json(const nlohmann::json& j, GameConfigsSO& c);

}  // namespace framework
