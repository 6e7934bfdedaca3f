#include "services/backend/add_backend.h"

#include "engine/core/scene.h"
#include "services/backend/wexlo.h"
#include "services/clock/world_time_api_handler.h"

namespace services {

engine::GameObject& AddBackend(engine::Scene& scene, const BackendOptions& options) {
  engine::GameObject& object = scene.CreateObject("Wexlo");
  Wexlo* w = object.AddComponent<Wexlo>();
  w->initManually = options.initManually;
  w->isEnableCompliancePrompt = options.isEnableCompliancePrompt;
  w->isLogModeActive = options.isLogModeActive;
  w->isNetworkCheckActive = options.isNetworkCheckActive;
  object.AddComponent<WorldTimeApiHandler>();
  return object;
}

}  // namespace services
