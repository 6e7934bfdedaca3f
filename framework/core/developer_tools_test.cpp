/*
 * Checks when DeveloperTools::Active() hands out the connected tools: something must be connected
 * and the switch must be on, and a new engine starts with no connection.
 */
#include "framework/core/developer_tools.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "framework/core/developer_switch.h"

namespace framework {
namespace {

// Empty overrides are enough, because the test compares the object's address and calls none of
// them.
struct Tools : DeveloperTools {
  void RegisterScenes(engine::Engine&) override {}
  void AddToFirstScene(engine::Scene&) override {}
  void ShowQAPanel() override {}
  void AddToLevelCamera(engine::GameObject&, engine::VirtualCamera&) override {}
};

TEST(DeveloperTools, ActiveWhenConnectedAndWithTheSwitchUntilTheNextEngine) {
  Tools tools;
  {
    engine::test::TestEngine e;
    DeveloperSwitch::Set(true);
    EXPECT_EQ(DeveloperTools::Active(), nullptr);  // nothing connected
    DeveloperTools::Connect(&tools);
    EXPECT_EQ(DeveloperTools::Active(), &tools);
    DeveloperSwitch::Set(false);
    EXPECT_EQ(DeveloperTools::Active(), nullptr);  // the switch decides each time
    DeveloperSwitch::Set(true);
    DeveloperTools::Connect(nullptr);
    EXPECT_EQ(DeveloperTools::Active(), nullptr);
    // Left connected on purpose when this engine ends, so the null below comes from the new
    // engine's start.
    DeveloperTools::Connect(&tools);
  }
  engine::test::TestEngine e;
  // With the switch on, a null result can only mean a missing connection.
  DeveloperSwitch::Set(true);
  EXPECT_EQ(DeveloperTools::Active(), nullptr);  // a fresh engine has none connected
}

}  // namespace
}  // namespace framework
