#include "battle/challenge_mod.h"
#include "devtools/level_select_scene.h"
#include "devtools/test_scenes.h"
#include "engine/core/engine.h"
#include "framework/core/developer_switch.h"
#include "menu/map/challenge_link.h"
#include "scenes/first_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/screen_feedback.h"
#include "scenes/tutorial_scene.h"
#include "scenes/wiring.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene(kFirstScene, BuildFirstScene);
  engine.RegisterScene(kMainMenuScene, BuildMainMenuScene);
  engine.RegisterScene(kTutorialScene, BuildTutorialScene);
  engine.RegisterScene(kLoadingScene, BuildLoadingScene);
  RegisterLevelScenes(engine, kLevelCount);
  // The level list opens any level: a developer tool only.
  if (framework::DeveloperSwitch::On()) engine.RegisterScene(kLevelSelectScene, BuildLevelSelectScene);
  RegisterTestScenes(engine);
  ConnectScreens();
  menu::ChallengeLink::StartMapAsChallenge = [] {
    if (auto* challenge = battle::ChallengeMod::Instance()) challenge->StartMapAsChallenge();
  };
  menu::ChallengeLink::ClearChallengeLevel = [] {
    if (auto* challenge = battle::ChallengeMod::Instance())
      challenge->Disarm();
    else
      battle::ChallengeMod::IsChallengeLevel = false;
  };
}

}  // namespace scenes
