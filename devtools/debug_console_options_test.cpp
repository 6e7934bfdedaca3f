/*
 * Checks the debug console options in a bare engine: when they are listed, how they are found, and
 * what they change in the time scale, the stored level and the money. Scene objects are left out
 * at first, so the same tests also cover options whose target is missing.
 */
#include "devtools/debug_console_options.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/platform/debug_console.h"
#include "engine/storage/settings.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/ui_manager.h"

using namespace framework;
using namespace devtools;
using engine::platform::DebugConsole;

namespace {

TEST(DebugConsoleOptions, AbsentWithoutTheDeveloperSwitch) {
  engine::test::TestEngine e;
  EXPECT_FALSE(DeveloperSwitch::On());  // every engine starts with it off
  EXPECT_FALSE(DebugConsoleOptions::Register(*e));
  EXPECT_TRUE(DebugConsole::Of(*e).options().empty());
}

TEST(DebugConsoleOptions, ListedByCategoryInOrderWithTheSwitch) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  ASSERT_TRUE(DebugConsoleOptions::Register(*e));
  DebugConsole& c = DebugConsole::Of(*e);
  // Several options share a category, yet each category appears once, at the place of its first
  // option.
  EXPECT_EQ(c.categories(), (std::vector<std::string>{"Utilities", "MONEY", "LEVELS", "WEAPONS", "TIME SCALE",
                                                       "CAM DISTANCE", "CAM POS", "CAM ROT", "RESTART"}));
  ASSERT_NE(c.Find("MONEY", "+ 10K"), nullptr);
  EXPECT_EQ(c.Find("MONEY", "+ 10K")->name, "ADD_10K");
  EXPECT_EQ(c.Find("SuccessGame")->displayName, "SuccessGame");
  // Without a camera or a level the options do nothing and say why.
  EXPECT_EQ(c.GetNumber("PlayCamDistance"), 0.f);
  // The call succeeds although no camera takes the value: the option exists, and its setter simply
  // does nothing.
  EXPECT_TRUE(c.SetNumber("CamObjectROT_X", 30));
  EXPECT_TRUE(c.Invoke("Restart"));
  EXPECT_TRUE(c.Invoke("Unlock All Weapons"));
}

TEST(DebugConsoleOptions, TimeScaleStepsNeverBelowOne) {
  engine::test::TestEngine e;
  // The first step down would give 0.7 and is held at 1. Two steps up then make 2, and one down
  // makes 1.5.
  e->SetGameTimeScale(1.2f);
  DebugConsoleOptions::TimeScaleDown();
  EXPECT_FLOAT_EQ(e->gameTimeScale(), 1.f);
  DebugConsoleOptions::TimeScaleUp();
  DebugConsoleOptions::TimeScaleUp();
  EXPECT_FLOAT_EQ(e->gameTimeScale(), 2.f);
  DebugConsoleOptions::TimeScaleDown();
  EXPECT_FLOAT_EQ(e->gameTimeScale(), 1.5f);
}

TEST(DebugConsoleOptions, LevelsMoneyAndWipe) {
  engine::test::TestEngine e;
  DebugConsoleOptions::UnlockAllLevels();
  // No map is loaded here, so this shows that the reached level is stored without one.
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 22);
  DebugConsoleOptions::AddInGameMoney_1K();
  EXPECT_EQ(GameEconomy::InGameMoney(), 1000);

  // Gems go through the menu's gem counter; without one nothing is added.
  DebugConsoleOptions::ADD_1K();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
  engine::GameObject& hub = e->CreateObject("UI");
  hub.AddComponent<UIManager>();
  engine::GameObject& counter = e->CreateObject("Gems", &hub);
  counter.AddComponent<CurrencyUI>();
  // The step lets the new hub and counter start up before gems are sent through them.
  e->Step();
  DebugConsoleOptions::ADD_1K();
  DebugConsoleOptions::ADD_10K();
  // 1000 + 10000: the earlier call made without a counter was dropped, not saved up for later.
  EXPECT_EQ(GameEconomy::PlayerMoney(), 11000);

  DebugConsoleOptions::ClearStoredSettings();
  EXPECT_FALSE(e->settings().HasKey(PlayerPrefKeys::ReachedLevelKey));
  // The gem count reads 0 again because the wipe reaches it too.
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
}

}  // namespace
