/*
 * Points an engine at the fake backend and puts the client into its scene. Member order matters:
 * the environment is cleared and the server bound before the engine exists.
 */
#include "services/testing/backend_run.h"

#include "engine/core/engine.h"
#include "services/backend/wexlo.h"

namespace tests {

BackendRun::BackendRun(bool settings) {
  if (settings) UseSettings(Settings());
}

std::map<std::string, std::string> BackendRun::Settings() const {
  // Both addresses lead to the one fake server, which tells the services apart by path.
  return {{"CAMP_PATROL_BACKEND_URL", server.BaseUrl()},
          {"CAMP_PATROL_APP_ID", kAppId},
          {"CAMP_PATROL_APP_SECRET", kAppSecret},
          {"CAMP_PATROL_WORLD_TIME_URL", server.BaseUrl()}};
}

void BackendRun::UseSettings(const std::map<std::string, std::string>& settings) {
  std::map<std::string, std::string> kept;
  for (const auto& [k, v] : settings)
    if (!v.empty()) kept[k] = v;
  // The qualifier is needed because the member hides the free function of the same name.
  tests::UseSettings(e, kept);
}

services::Wexlo& BackendRun::Start(const services::BackendOptions& options) {
  engine::GameObject& object = services::AddBackend(*e->activeScene(), options);
  return *object.GetComponent<services::Wexlo>();
}

services::Wexlo& BackendRun::StartAndInit(const services::BackendOptions& options) {
  services::Wexlo& w = Start(options);
  // The result is not passed on: after 600 frames this returns even if the handshake has not
  // ended.
  PumpUntil(*e, [] { return services::Wexlo::IsInit(); });
  return w;
}

}  // namespace tests
