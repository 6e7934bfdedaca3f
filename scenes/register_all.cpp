/*
 * Gives the engine a builder for each scene name, connects the screens, and fills two menu hooks
 * with battle code. The hooks look up ChallengeMod at each call, not during registration, so this
 * can run before a ChallengeMod exists.
 */
#include "battle/challenge_mod.h"
#include "engine/core/engine.h"
#include "framework/core/developer_tools.h"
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
  // The level list and the test scenes open any level: developer tools only.
  if (framework::DeveloperTools* tools = framework::DeveloperTools::Active()) tools->RegisterScenes(engine);
  ConnectScreens();
  menu::ChallengeLink::StartMapAsChallenge = [] {
    if (auto* challenge = battle::ChallengeMod::Instance()) challenge->StartMapAsChallenge();
  };
  // With no ChallengeMod instance the static flag is still cleared, so a challenge mark cannot
  // outlast its owner; the start hook above does nothing in that case.
  menu::ChallengeLink::ClearChallengeLevel = [] {
    if (auto* challenge = battle::ChallengeMod::Instance())
      challenge->Disarm();
    else
      battle::ChallengeMod::IsChallengeLevel = false;
  };
}

}  // namespace scenes
