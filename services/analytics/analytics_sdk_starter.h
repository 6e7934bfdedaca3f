#pragma once
// Switches the mobile analytics service on. The first instance keeps its object across scene
// loads; a later one destroys its own object.
#include "engine/core/component.h"

namespace services {

class AnalyticsSdkStarter : public engine::Component {
 public:
  static AnalyticsSdkStarter* Instance();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace services
