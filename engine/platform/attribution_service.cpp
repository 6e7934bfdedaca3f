/*
 * Turns each attribution call into one record in the analytics log. Of stores the engine pointer
 * that both track calls use to reach the log; without it they do nothing.
 */
#include "engine/platform/attribution_service.h"

#include "engine/platform/analytics_log.h"

namespace engine::platform {

AttributionService& AttributionService::Of(Engine& engine) {
  AttributionService& a = engine.EnsureSystem<AttributionService>(Phase::EndOfFrame);
  a.engine_ = &engine;
  return a;
}

void AttributionService::TrackEvent(const std::string& token) {
  // The token is not checked, so an empty one is recorded as well.
  if (engine_) AnalyticsLog::Of(*engine_).Record(kService, "event", {{"token", token}});
}

void AttributionService::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                        const std::string& network, const std::string& adUnit,
                                        const std::string& placement) {
  if (!engine_) return;
  // Values are stored as given, with no conversion of currency. None of these keys matches a field
  // the log sets itself, so all of them reach the file line.
  AnalyticsLog::Of(*engine_).Record(kService, "ad_revenue",
                                    {{"source", source},
                                     {"revenue", revenue},
                                     {"currency", currency},
                                     {"network", network},
                                     {"adUnit", adUnit},
                                     {"placement", placement}});
}

}  // namespace engine::platform
