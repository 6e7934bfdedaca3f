// The chest runner's back-to-menu button leaves through the level it finds in the scene.
#include "shared_ui/chests/chest_sequence_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "shared_ui/level_exit.h"

namespace shared_ui {
namespace {

// A level that counts the leaves asked of it; without its main screen it cannot leave.
struct CountingLevel : engine::Component, ILevelExit {
  bool hasScreen = true;
  int leaves = 0;
  bool LeaveForMainMenu() override {
    ++leaves;
    return hasScreen;
  }
};

TEST(ChestRunner, TheMenuButtonLeavesThroughTheActiveLevelAndOnlyLogsWithoutOne) {
  engine::test::TestEngine e;
  ChestSequenceManager* runner = nullptr;
  e->Instantiate(
      [&](engine::GameObject& screen) {
        runner = screen.AddComponent<ChestSequenceManager>();
        runner->menuButton = screen.CreateChild("MenuButton").AddComponent<engine::ui::Button>();
      },
      nullptr, "ChestScreen");
  e->Step();
  auto press = [&] {
    engine::log::Capture log;
    runner->menuButton->onClick.Invoke();
    return log.Contains(engine::LogLevel::Warning, "no level screen to leave");
  };

  EXPECT_TRUE(press()) << "a chest screen of the menu has no level";

  engine::GameObject& levelObject = e->CreateObject("Level");
  auto* level = levelObject.AddComponent<CountingLevel>();
  e->Step();
  EXPECT_FALSE(press());
  EXPECT_EQ(level->leaves, 1);

  level->hasScreen = false;
  EXPECT_TRUE(press()) << "a level without its main screen";
  EXPECT_EQ(level->leaves, 2);

  levelObject.SetActive(false);
  EXPECT_TRUE(press()) << "an inactive level is not looked at";
  EXPECT_EQ(level->leaves, 2);
}

}  // namespace
}  // namespace shared_ui
