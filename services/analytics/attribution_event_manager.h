#pragma once
// Counts level successes, paid-out rewarded videos and watched interstitials (stored
// counters) and reports their milestones to the attribution service through the token
// table, mirrored to the mobile analytics service under the milestone's lower-case name.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "services/analytics/attribution_event_type.h"
#include "services/analytics/attribution_token_data.h"

namespace services {

class AttributionEventManager : public framework::Singleton<AttributionEventManager> {
 public:
  static constexpr const char* LevelSuccessPrefKey = "LevelSuccessPrefKey";
  static constexpr const char* RewardedWatchedPrefKey = "RewardedWatchedPrefKey";
  static constexpr const char* InterWatchedPrefKey = "InterWatchedPrefKey";

  // Scene data: the token table (the built-in asset when left empty).
  std::shared_ptr<AttributionTokenDataHolder> attributionTokenDataHolder;

  void Awake() override;

  // The token of the table's entry of that type; nothing without one or for None.
  std::optional<std::string> FindTokenByType(AttributionEventType eventType) const;
  void TrackEvent(const std::string& token);
  void AttributionCustomEvent(AttributionEventType eventType);

  void LevelSuccessAttributionEvent();
  void RewardedWatchedAttributionEvent();
  void InterWatchedAttributionEvent();
  void StageCompletedAttributionEvent(int stageIndex);
  void TutorialCompletedAttributionEvent();

 private:
  int Advance(const char* key);
};

}  // namespace services
