#pragma once
// Reports every paid ad impression to the mobile analytics, attribution and game-analytics
// services (the backend's own revenue record is made by the backend client), and offers two
// static mirrors for plain events. Keeps its object across scene loads.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/platform/ad_network.h"

namespace services {

class ImpressionTracker : public engine::Component {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // A game-analytics custom event: with pairs, their "{name}={value};" texts concatenated
  // in order as its text; without, no parameters.
  static void LogSimpleEvents(const std::string& eventName, const Pairs& pairs = {});
  // A plain mobile-analytics event, a game-analytics custom event and a backend EVENT record.
  static void LogMMPEvents(const std::string& eventName);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnAdRevenuePaid(engine::platform::AdFormat format, const std::string& adUnitId,
                       const engine::platform::AdInfo& info);

 private:
  engine::EventToken revenueToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace services
