#pragma once
// A test level with the ad layer: the level screen of UiLevel, the backend client offline (its
// handshake ends at once) and the ad manager on the simulated network, so offers can be paid
// by ticket or by a rewarded video whose outcome the test chooses. Header-only.
#include <algorithm>
#include <string>
#include <vector>

#include "battle_ui/testing/ui_level.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/analytics_log.h"
#include "services/ads/add_ads.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/backend/add_backend.h"
#include "services/backend/wexlo.h"
#include "services/testing/backend_harness.h"

namespace battle_ui::testing {

struct OfferLevel {
  tests::BackendEnvironment env;  // first: the engine must not see backend settings
  UiLevel level;

  // fill false: the network never has a video ready.
  explicit OfferLevel(bool fill = true) {
    engine::Engine& e = *level.e;
    Network().fill = fill;
    services::AddBackend(e.persistentScene());
    services::AddAds(e.persistentScene().CreateObject("Ads"));
    e.RunUntil([] { return services::Wexlo::IsInit(); }, 120);
    if (fill) VideoReady();
  }

  engine::Engine& E() { return *level.e; }
  engine::platform::AdNetwork& Network() { return engine::platform::AdNetwork::Of(E()); }
  // Frames until a rewarded video is loaded; false when none comes (no fill).
  bool VideoReady(int frames = 120) {
    return E().RunUntil(
        [] {
          auto* ads = services::RWManager::Instance();
          return ads && ads->rwStatusHandler() &&
                 ads->rwStatusHandler()->RwStatus() == services::RWStatus::Available;
        },
        frames);
  }
  // The analytics event names sent so far, oldest first.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& r : engine::platform::AnalyticsLog::Of(E()).RecordsOf("game_analytics", "design"))
      out.push_back(r.data.value("event", ""));
    return out;
  }
  bool Sent(const std::string& name) {
    auto ev = Events();
    return std::find(ev.begin(), ev.end(), name) != ev.end();
  }
};

}  // namespace battle_ui::testing
