#include "scenes/first_scene.h"

#include "battle/challenge_mod.h"
#include "devtools/creative_toggle.h"
#include "devtools/debug_console_screen.h"
#include "devtools/qa_panel.h"
#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "framework/core/developer_switch.h"
#include "framework/core/keep_alive.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/save_manager.h"
#include "scenes/screen_feedback.h"
#include "scenes/wiring.h"
#include "services/ads/add_ads.h"
#include "services/analytics/add_analytics.h"
#include "services/backend/add_backend.h"
#include "services/remote/remote_config_manager.h"

namespace scenes {
namespace {

// The developer switch's hidden control: the screen's top-left corner, held 3 s, opens the
// level list from any scene.
void AddCreativePanel(engine::Scene& scene) {
  engine::GameObject& panel = scene.CreateObject("CreativePanel");
  auto* canvas = panel.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetSortingOrder(1000);
  panel.AddComponent<framework::CreativePanel>();
  engine::GameObject& toggle = engine::ui::build::Rect(panel, "CreativeToggle", {0, 1}, {80, -80}, {160, 160});
  engine::ui::build::Picture(toggle, "panel_background", {1, 1, 1, 0});
  toggle.AddComponent<framework::CreativeToggle>();
}

}  // namespace

void BuildFirstScene(engine::Scene& scene) {
  // The managers of the whole run. The remote reader comes first so that every value has
  // its built-in default before anything reads it.
  engine::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<framework::KeepAlive>();
  // A QA build's panel shows its buttons only with the developer switch (InitQAButtons checks it).
  managers.AddComponent<services::RemoteConfigManager>()->initQaButtons = framework::QAButtons::InitQAButtons;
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
  if (framework::DeveloperSwitch::On()) {
    AddCreativePanel(scene);
    framework::BuildDebugConsoleScreen(scene);
  }
}

}  // namespace scenes
