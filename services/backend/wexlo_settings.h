#pragma once
// The backend client's deployment settings. The "WexloSettings" asset of the design holds
// the app id and app secret; here they are settings (environment or config.json in the
// data folder), never in the repository, the binary or a log line.
#include <string>

namespace services {

inline constexpr const char* kBackendUrlSetting = "CAMP_PATROL_BACKEND_URL";
inline constexpr const char* kAppIdSetting = "CAMP_PATROL_APP_ID";
inline constexpr const char* kAppSecretSetting = "CAMP_PATROL_APP_SECRET";
inline constexpr const char* kWorldTimeUrlSetting = "CAMP_PATROL_WORLD_TIME_URL";

struct WexloSettingsSO {
  std::string AppID;
  std::string AppSecret;
  std::string BaseUrl;  // scheme and host (and port), no trailing slash; empty: offline

  // Read from the running engine's configuration. Nothing is logged about the values.
  static WexloSettingsSO Load();
};

// An http or https base address with any trailing slash removed; empty (and `why` set) when
// the text is not one.
std::string NormaliseBaseUrl(const std::string& text, std::string* why = nullptr);

}  // namespace services
