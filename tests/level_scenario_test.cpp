// A whole level through its screen: the start tap, steering taps, the coin buttons, the pause
// popup holding play, the bot playing to the end, and the end panel that leaves the level,
// with the stored counters checked against the outcome.
#include <gtest/gtest.h>

#include <string>

#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle_ui/add_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/panels/pause_panel.h"
#include "battle_ui/stats_ui.h"
#include "battle_ui/testing/ui_level.h"
#include "bots/bot_support.h"
#include "bots/chest_bot.h"
#include "bots/level_bot.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/panel_manager.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"
#include "tests/support/hand_over.h"

namespace {

using battle_ui::InGameUIManager;
using battle_ui::LevelOutcome;
using bots::FindDeep;

class LevelScenario : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 20240611;

  LevelScenario() : e(kSeed) {
    scenes::RegisterAll(*e);
    if (!e->HasScene(scenes::LevelSceneName(1))) scenes::RegisterLevelScenes(*e, 21);
    tests::OpenFirstSceneAndHandOver(*e);
    battle_ui::testing::EnsureRunManagers(*e);
  }

  InGameUIManager& Manager() { return *InGameUIManager::Instance(); }
  battle_ui::InGameUI& Screen() { return *Manager().InGameUI(); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* g = FindDeep(Manager().gameObject(), name);
    if (!g) throw std::runtime_error("no object " + name);
    return *g;
  }
  void Click(const std::string& name) {
    ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(Object(name))) << name;
    e->Step();
  }

  engine::test::TestEngine e;
};

TEST_F(LevelScenario, ALevelPlayedThroughItsScreenEndsOnceAndMovesTheStoredCounters) {
  const int storedLevel = framework::CurrentLevelSaver::Load();
  const int levelCounter = framework::PlayerPrefKeys::CurrentLevel();
  framework::GameManager::Instance()->LoadSelectedScene(scenes::LevelSceneName(1));
  ASSERT_TRUE(e->RunUntil(
      [&] {
        return e->activeScene() && e->activeScene()->name() == scenes::LevelSceneName(1) && InGameUIManager::Instance();
      },
      600));
  e->RunFrames(3);  // the patrol's riders are set up a frame after the scene

  // Opened: time stands still until the start tap.
  EXPECT_EQ(e->timeScale(), 0);
  Click(battle_ui::kTapToStartName);
  ASSERT_TRUE(Screen().isStarted());
  EXPECT_TRUE(framework::LevelManager::IsLevelPlaying);

  // A steering tap turns the patrol.
  battle::PatrolMovement& movement = *battle::PatrolManager::Instance()->patrolMovement;
  const auto direction = movement.RotateTurnEnum();
  engine::ui::Input::Of(*e).Click({e->screenWidth / 2.f, e->screenHeight / 2.f});
  e->Step();
  EXPECT_NE(movement.RotateTurnEnum(), direction);

  // The first fellow, bought with the coins the guardians earn.
  battle_ui::AddButton& add = *Screen().AddButton();
  ASSERT_TRUE(e->RunUntil([&] { return add.B()->IsInteractable(); }, 60 * 120)) << "no coins for a fellow";
  const int coins = framework::GameEconomy::InGameMoney();
  const int price = add.CurrentPrice();
  Click(battle_ui::kAddButtonName);
  EXPECT_EQ(framework::GameEconomy::InGameMoney(), coins - price);
  ASSERT_TRUE(e->RunUntil([] { return battle::PatrolManager::Instance()->Guardians().size() == 2; }, 60 * 40));

  // The pause popup holds game time and the wave clock, and gives them back on exit.
  Click(battle_ui::kPauseButtonName);
  const double gameTime = e->time().time;
  const float waveClock = battle::SpawnTimer::Timer;
  e->RunSeconds(2);
  EXPECT_EQ(e->time().time, gameTime);
  EXPECT_EQ(battle::SpawnTimer::Timer, waveClock);
  EXPECT_FALSE(framework::LevelManager::IsLevelPlaying);
  Click(battle_ui::kPauseExitButtonName);
  e->RunFrames(2);
  EXPECT_GT(e->time().time, gameTime);
  EXPECT_TRUE(framework::LevelManager::IsLevelPlaying);

  // The bot plays on to the end.
  bots::LevelBot bot(*e, kSeed);
  for (int i = 0; i < 60 * 60 * 30 && Manager().Outcome() == LevelOutcome::Playing; ++i) {
    bot.Act();
    e->Step();
  }
  const LevelOutcome outcome = Manager().Outcome();
  ASSERT_NE(outcome, LevelOutcome::Playing) << "the level did not end";
  bool left = false;
  for (int i = 0; i < 60 * 10 && !left; ++i) {
    left = bot.LeaveThroughEndPanel();
    e->Step();
  }
  ASSERT_TRUE(left);
  if (outcome == LevelOutcome::Won) {
    // The success panel leads to the chests: the first free, the others paid with videos.
    bots::ChestBot chests(*e, kSeed);
    bool leaving = false;
    for (int i = 0; i < 60 * 60 && !leaving; ++i) {
      leaving = chests.Act();
      e->Step();
    }
    EXPECT_EQ(chests.pressed(), 3);
  }
  EXPECT_TRUE(Screen().isTyringLoadScene());

  if (outcome == LevelOutcome::Won) {
    EXPECT_EQ(battle::SpawnManager::WaveCount(), battle::SpawnManager::Instance()->WaveTotal());
    EXPECT_EQ(framework::CurrentLevelSaver::Load(), storedLevel + 1);
    EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), levelCounter + 1);
  } else {
    EXPECT_EQ(framework::CurrentLevelSaver::Load(), storedLevel);
    EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), levelCounter);
  }
  EXPECT_GT(battle_ui::StatsUI::KillCount(), 0);
  // This seed wins level 1.
  EXPECT_EQ(outcome, LevelOutcome::Won);
}

}  // namespace
