// The development scenes: there only with the developer switch, reached from the debug
// console, and each plays.
#include "devtools/test_scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/floating_text.h"
#include "battle/floating_text_pooler.h"
#include "devtools/dev_scenes/test.h"
#include "devtools/dev_scenes/test_enemy.h"
#include "devtools/dev_scenes/test_spawner_manager.h"
#include "devtools/developer_tools.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/test_support.h"
#include "engine/platform/debug_console.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "scenes/scenes.h"

namespace {

using engine::platform::DebugConsole;

// A game set up with the developer switch on. The switch is set before RegisterAll because
// RegisterTestScenes adds nothing while it is off.
struct DevWorld {
  engine::test::TestEngine e;
  DevWorld() {
    devtools::ConnectToGame();
    framework::DeveloperSwitch::Set(true);
    scenes::RegisterAll(*e);
  }
  // Opens a test scene the way a developer does: its button in the debug console.
  void Open(const char* scene) {
    // A failed ASSERT returns from Open only, not from the test that called it, so the tests check
    // for the objects they need themselves.
    ASSERT_TRUE(DebugConsole::Of(*e).Invoke(devtools::kTestScenesCategory, scene));
    // The console action starts a scene load that finishes later, so the engine runs until the
    // scene is the active one.
    ASSERT_TRUE(e->RunUntil([&] { return e->activeScene() && e->activeScene()->name() == scene; }, 60));
    e->Step();
  }
};

// The switch is never touched here: the test relies on it being off by default.
TEST(TestScenes, AbsentWithoutTheDeveloperSwitch) {
  engine::test::TestEngine e;
  devtools::ConnectToGame();
  scenes::RegisterAll(*e);
  for (const char* name : devtools::kTestScenes) EXPECT_FALSE(e->HasScene(name)) << name;
  EXPECT_TRUE(DebugConsole::Of(*e).OptionsIn(devtools::kTestScenesCategory).empty());
}

TEST(TestScenes, ListedInTheDebugConsoleWithTheSwitch) {
  DevWorld w;
  for (const char* name : devtools::kTestScenes) {
    EXPECT_TRUE(w.e->HasScene(name)) << name;
    EXPECT_NE(DebugConsole::Of(*w.e).Find(devtools::kTestScenesCategory, name), nullptr) << name;
  }
}

TEST(TestScenes, WeaponSceneCyclesOneModelAtATimeAndShowsACriticalNumber) {
  DevWorld w;
  w.Open(devtools::kTestWeaponsScene);
  auto* test = w.e->FindObjectOfType<devtools::Test>();
  ASSERT_NE(test, nullptr);
  const std::size_t n = test->weaponList.size();
  // With a single weapon, cycling would show no change.
  ASSERT_GE(n, 2u);
  // Collects each active index, so comparing with a one-element list proves both that the right
  // model shows and that no other does.
  auto shown = [&] {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < n; ++i)
      if (test->weaponList[i]->activeSelf()) out.push_back(i);
    return out;
  };
  EXPECT_EQ(shown(), std::vector<std::size_t>{0});
  // Runs one past a full round to cover the wrap: with 3 weapons the expected indices are 1, 2, 0,
  // 1.
  for (std::size_t k = 1; k <= n + 1; ++k) {
    test->ChangeNextWeapon();
    EXPECT_EQ(shown(), std::vector<std::size_t>{k % n}) << k;
  }

  test->TestMat();
  auto* pooler = battle::FloatingTextPooler::Instance();
  ASSERT_NE(pooler, nullptr);
  ASSERT_EQ(pooler->ActiveTexts().size(), 1u);
  battle::FloatingText* number = pooler->ActiveTexts()[0].Get();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->text->text(), "200");
  EXPECT_EQ(number->text->color(), engine::Color::green());
  EXPECT_EQ(number->text->fontSize(), battle::FloatingText::kCriticalSize);
  for (int i = 0; i < 120; ++i) w.e->Step();  // it rises and goes back to the pool
  EXPECT_TRUE(pooler->ActiveTexts().empty());
}

TEST(TestScenes, DollyPointsPrintTheirPathPositionsInOrder) {
  DevWorld w;
  // Must exist before the scene opens, since the markers print as they start.
  engine::log::Capture log;
  w.Open(devtools::kTestDollyPointScene);
  std::vector<float> positions;
  // The " XXX" ending picks out the markers' lines; std::stof reads the leading number and ignores
  // the rest.
  for (const engine::LogLine& line : log.Lines())
    if (line.text.ends_with(" XXX")) positions.push_back(std::stof(line.text));
  ASSERT_GE(positions.size(), 3u);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // The markers sit between waypoints, so none may land on either end of the path, including the
    // last one on the closing stretch.
    EXPECT_GT(positions[i], 0.f) << i;
    EXPECT_LT(positions[i], 1.f) << i;
    if (i > 0) {
      EXPECT_GT(positions[i], positions[i - 1]) << i;  // the markers follow the path
    }
  }
}

TEST(TestScenes, SpawnerDummiesWalkInStopAtTheSpawnerOrShrinkAtAGuardian) {
  DevWorld w;
  w.Open(devtools::kTestSpawnerScene);
  auto* spawner = devtools::TestSpawnerManager::Instance();
  ASSERT_NE(spawner, nullptr);
  int shrinking = 0;
  // 1800 steps, 30 seconds at 60 steps a second, to give the ring time to fill and dummies time to
  // reach a guardian.
  for (int i = 0; i < 60 * 30; ++i) {
    w.e->Step();
    // Adds one per dying dummy per step, so a dummy that shrinks for 10 steps adds 10. Only "more
    // than zero" means anything here.
    for (devtools::TestEnemy* d : w.e->FindObjectsOfType<devtools::TestEnemy>()) shrinking += d->Dying() ? 1 : 0;
  }
  EXPECT_GT(shrinking, 0);
  // Taken after the run, so the counts below compare the final state of the scene with the
  // spawner's own list.
  const auto dummies = w.e->FindObjectsOfType<devtools::TestEnemy>();
  // Every listed dummy is counted once; the ones a guardian reached are gone from the list.
  EXPECT_EQ(spawner->spawnCount, static_cast<float>(spawner->EnemyList.size()));
  EXPECT_EQ(dummies.size(), spawner->EnemyList.size());
  EXPECT_GE(spawner->spawnCount, spawner->maxSpawn);  // the ring filled up
  int stopped = 0;
  for (devtools::TestEnemy* d : dummies) {
    // A cleared CanWalk marks a dummy that has stopped, as opposed to one still on its way in.
    if (!d->CanWalk) ++stopped;
    // The spawner stands at the origin, so a position's length is the distance to it. Dummies only
    // walk inward from the spawn ring; the 0.01 allows for rounding.
    EXPECT_LT(d->transform().position().Magnitude(), spawner->spawnRadius + 0.01f);
  }
  EXPECT_GT(stopped, 0);
}

}  // namespace
