#include "engine/core/engine.h"
#include "menu/shop/piggy_bank.h"
#include "scenes/first_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene(kFirstScene, BuildFirstScene);
  engine.RegisterScene(kMainMenuScene, BuildMainMenuScene);
  engine.RegisterScene(kTutorialScene, BuildTutorialScene);
  RegisterLevelScenes(engine, kLevelCount);
  menu::PiggyBank::ConnectLevelHooks();
}

}  // namespace scenes
