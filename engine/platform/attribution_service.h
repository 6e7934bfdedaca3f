#pragma once
// The attribution service stand-in: events by token and ad revenue, recorded in the
// analytics log under "attribution".
#include <string>

#include "engine/core/engine.h"

namespace engine::platform {

class AttributionService : public System {
 public:
  static constexpr const char* kService = "attribution";

  static AttributionService& Of(Engine& engine);

  void TrackEvent(const std::string& token);
  void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                      const std::string& network, const std::string& adUnit, const std::string& placement);

  void Tick(Engine&) override {}

 private:
  Engine* engine_ = nullptr;
};

}  // namespace engine::platform
