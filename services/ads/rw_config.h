#pragma once
// The ad-mediation service's key and unit identifiers, and the two stored ad switches.
// The key is a setting (CAMP_PATROL_AD_KEY), never in the repository or a log line.
#include <string>

namespace services {

class RWConfig {
 public:
  static constexpr const char* kAppKeySetting = "CAMP_PATROL_AD_KEY";
  static constexpr const char* IsAdsEnableKey = "IsAdsEnable";
  static constexpr const char* IsDebugAdsEnableKey = "IsDebugAdsEnable";
  static constexpr std::size_t kAppKeyLength = 86;

  // The setting's value; empty when it is not set.
  static std::string AppKey();
  // 86 letters, digits and hyphens.
  static bool IsWellFormedAppKey(const std::string& key);

  static const std::string& BannerUnitID();
  static const std::string& RewardedUnitID();
  static const std::string& InterUnitID();

  // Stored "IsAdsEnable" (default 1): lets the banner and the interstitials show.
  static bool IsAdsEnable();
  // Stored "IsDebugAdsEnable" (default 0): rewarded videos are granted unseen, interstitials skipped.
  static bool IsDebugAdsEnable();
  static void SetIsDebugAdsEnable(bool value);
};

}  // namespace services
