// A fresh install from the tutorial level into the main menu: the menu's guidance leads the
// player to unlock and equip the first weapon and to start the map's first level, and a
// program killed after the guided unlock resumes at the equip and the start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle_ui/in_game_ui_manager.h"
#include "bots/chest_bot.h"
#include "bots/guidance.h"
#include "bots/level_bot.h"
#include "bots/menu_bot.h"
#include "bots/tutorial_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"
#include "services/testing/backend_harness.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "tests/support/hand_over.h"

namespace {

using battle_ui::InGameUIManager;
using framework::FTUEType;

constexpr std::uint64_t kSeed = 23;

std::string Active(engine::Engine& e) { return e.activeScene() ? e.activeScene()->name() : ""; }

bool InMenu(engine::Engine& e) {
  framework::GameManager* gm = framework::GameManager::Instance();
  return Active(e) == scenes::kMainMenuScene && gm && !gm->IsLoading();
}

engine::EngineOptions At(const std::filesystem::path& folder) {
  engine::EngineOptions o;
  o.dataFolder = folder;
  o.seed = kSeed;
  return o;
}

// The tutorial level as a person plays it, out through its end panel and chest to the menu.
bool PlayTheTutorial(engine::Engine& e) {
  bots::LevelBot level{e, kSeed};
  bots::TutorialBot guide{e, kSeed};
  bots::ChestBot chests{e, kSeed};
  bool left = false;
  for (int i = 0; i < 60 * 900; ++i) {
    if (InMenu(e)) return true;
    InGameUIManager* m = InGameUIManager::Instance();
    if (m && m->Outcome() == battle_ui::LevelOutcome::Playing) {
      if (!guide.Act()) level.Act();
    } else if (m && !left) {
      left = level.LeaveThroughEndPanel();
    } else if (m) {
      chests.Act();
    }
    e.Step();
  }
  return false;
}

// The menu bot until `done`, or until it has started a level (true then too).
bool FollowTheMenu(engine::Engine& e, bots::MenuBot& bot, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done() || bot.Act()) return true;
    e.Step();
  }
  return false;
}

bool WeaponUnlockedStored(engine::Engine& e) {
  return e.settings().GetInt(menu::MainMenuFtueEquipWeapon::weaponUnlockedStr, 0) == 1;
}

TEST(MenuGuidanceScenario, AFreshInstallIsLedFromTheTutorialToTheFirstLevelAndResumesAfterAKill) {
  tests::BackendEnvironment offline;
  engine::test::TempFolder folder;
  const int status = engine::test::RunInKilledChild([&] {
    // The program: the tutorial, then the guidance up to the unlock, then killed outright.
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::Engine e(At(folder.path()));
    scenes::RegisterAll(e);
    if (!tests::OpenFirstSceneAndHandOver(e) || Active(e) != scenes::kTutorialScene) _exit(2);
    if (!PlayTheTutorial(e)) _exit(3);
    if (framework::CurrentLevelSaver::Load() != 1) _exit(4);
    bots::MenuBot bot(e);
    if (!FollowTheMenu(e, bot, [&] { return WeaponUnlockedStored(e); }, 60 * 60) || !WeaponUnlockedStored(e)) _exit(5);
    if (framework::EquippedWeaponSaver::Load() == menu::kGuidedWeaponName) _exit(6);  // not yet
    engine::test::KillNow();
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);

  engine::Engine e(At(folder.path()));
  scenes::RegisterAll(e);
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(e));
  ASSERT_EQ(Active(e), scenes::kMainMenuScene) << "the tutorial is over";
  EXPECT_FALSE(shared_ui::FTUEManager::IsFTUEOver(FTUEType::MainMenu));
  e.RunFrames(2);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), menu::kGuidedWeaponName) << "the equip step only sent its equip";
  EXPECT_TRUE(dynamic_cast<menu::MainMenuFtueStartMap*>(bots::PlayingStep(FTUEType::MainMenu)));

  bots::MenuBot bot(e);
  ASSERT_TRUE(FollowTheMenu(e, bot, [] { return false; }, 60 * 60));
  EXPECT_GE(bot.guidedPresses(), 1);
  EXPECT_EQ(bot.unlocks(), 0) << "the guidance's start comes before the bot's own spending";
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 0) << "the first menu start plays the map's first card";
  ASSERT_TRUE(e.RunUntil([&] { return Active(e) == "B_LevelScene_0"; }, 600));
  EXPECT_TRUE(shared_ui::FTUEManager::IsFTUEOver(FTUEType::MainMenu));
}

}  // namespace
