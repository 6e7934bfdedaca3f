#include "scenes/first_scene.h"

#include "battle/challenge_mod.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/developer_tools.h"
#include "framework/core/keep_alive.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/save_manager.h"
#include "scenes/remote_keys.h"
#include "scenes/screen_feedback.h"
#include "scenes/wiring.h"
#include "services/ads/add_ads.h"
#include "services/analytics/add_analytics.h"
#include "services/backend/add_backend.h"
#include "services/remote/remote_config_manager.h"

namespace scenes {

void BuildFirstScene(engine::Scene& scene) {
  // The managers of the whole run. The remote reader comes first so that every value has
  // its built-in default before anything reads it.
  engine::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<framework::KeepAlive>();
  // A QA build's panel is a developer tool: shown only while the tools are on.
  AddRemoteConfigManager(managers)->initQaButtons = [] {
    if (framework::DeveloperTools* tools = framework::DeveloperTools::Active())
      tools->ShowQAPanel();
    else
      engine::log::Warning("QA panel: the developer tools need the --debug switch");
  };
  managers.AddComponent<framework::GameManager>();
  managers.AddComponent<framework::SaveManager>();
  // Releases the haptic lock each frame; without it the first haptic would lock every later one.
  managers.AddComponent<framework::HapticManager>();
  // Challenge mode's handlers sit on the level life-cycle events, so it outlives the scenes.
  managers.AddComponent<battle::ChallengeMod>();
  // The backend client on its own kept object; analytics (which leaves this scene once the
  // handshake has ended) and the ad layer on the managers' object.
  services::AddBackend(scene);
  services::AddAnalytics(managers);
  services::AddAds(managers);
  ConnectServices();
  // What the player sees until the hand-over; it goes with this scene.
  AddSplashScreen(scene);
  // The developer tools' kept screens (the creative panel, the debug console) come last.
  if (framework::DeveloperTools* tools = framework::DeveloperTools::Active()) tools->AddToFirstScene(scene);
}

}  // namespace scenes
