#include "battle/player_guardian.h"

#include <gtest/gtest.h>

#include "battle/level_screen_hooks.h"
#include "engine/core/test_support.h"

namespace {

struct StartedLevel : engine::Component, battle::ILevelStartSource {
  engine::Event<> started;
  engine::Event<>& OnLevelStart() override { return started; }
  bool HasLevelStarted() const override { return true; }
};

// A first tap can start the level before the hero's first frame; the hero still appears.
TEST(PlayerGuardianTest, ALevelStartedBeforeTheHerosFirstFrameStillScalesItUp) {
  engine::test::TestEngine e;
  e->CreateObject("Screen").AddComponent<StartedLevel>();
  auto* hero = e->CreateObject("Hero").AddComponent<battle::PlayerGuardian>();
  e->RunFrames(60);
  EXPECT_GT(hero->transform().localScale().x, battle::PlayerGuardian::kHiddenScale * 10);
}

}  // namespace
