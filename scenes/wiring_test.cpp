/*
 * Checks the wiring from both ends: which object stands behind each interface before and after an
 * engine restart, and whether a call made through the interface arrives at the service behind it.
 * Both tests connect the services themselves instead of running the first scene.
 */
#include "scenes/wiring.h"

#include <gtest/gtest.h>

#include "battle/level_screen_hooks.h"
#include "battle_ui/level_screen_links.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/settings.h"
#include "framework/economy/ticket_icon.h"
#include "framework/flow/guidance_progress.h"
#include "framework/flow/level_reports.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/prompt_reports.h"
#include "framework/ui/text_links.h"
#include "menu/shop/piggy_bank.h"
#include "scenes/scenes.h"
#include "services/ads/add_ads.h"
#include "services/analytics/add_analytics.h"
#include "services/backend/add_backend.h"

namespace {

using framework::FTUEType;

TEST(Wiring, TheRunsServicesGoWithTheEngineWhileThePiggyBankStays) {
  engine::test::TestEngine e;
  // The piggy bank link outlives engines, so an earlier test may have left one; it is kept here
  // and put back at the end.
  battle::IPiggyBankEarning* before = battle::IPiggyBankEarning::Connected();
  scenes::ConnectServices();
  scenes::RegisterAll(*e);
  EXPECT_EQ(framework::ILevelReports::Connected(), &services::LevelReports());
  EXPECT_EQ(framework::IPromptReports::Connected(), &services::PromptReports());
  EXPECT_EQ(framework::ITicketIcon::Connected(), &services::AdTicketIcon());
  EXPECT_EQ(framework::ITextLinks::Connected(), &services::BackendTextLinks());
  // The two adapters are private to the wiring, so their addresses can't be compared; it is only
  // checked that something is connected.
  EXPECT_NE(framework::IGuidanceProgress::Connected(), nullptr);
  EXPECT_NE(battle_ui::ILevelScreenServices::Connected(), nullptr);
  EXPECT_EQ(battle::IPiggyBankEarning::Connected(), &menu::PiggyBank::LevelEarning());

  // A fresh engine: the first scene of the next run connects its services again.
  e.Restart();
  EXPECT_EQ(framework::ILevelReports::Connected(), nullptr);
  EXPECT_EQ(framework::IPromptReports::Connected(), nullptr);
  EXPECT_EQ(framework::ITicketIcon::Connected(), nullptr);
  EXPECT_EQ(framework::ITextLinks::Connected(), nullptr);
  EXPECT_EQ(framework::IGuidanceProgress::Connected(), nullptr);
  EXPECT_EQ(battle_ui::ILevelScreenServices::Connected(), nullptr);
  // The contrast with the six nulls above is the point: nothing has registered the scenes again,
  // yet this link is still there.
  EXPECT_EQ(battle::IPiggyBankEarning::Connected(), &menu::PiggyBank::LevelEarning());
  // Leaves the process as it was found, null included, so the order of the tests doesn't matter.
  battle::IPiggyBankEarning::Connect(before);
}

TEST(Wiring, TheGuidanceAndTheLevelScreenServicesPassTheCallsOn) {
  engine::test::TestEngine e;
  scenes::ConnectServices();

  // No guidance runner in the scene: the stored finished flag of each track answers.
  framework::IGuidanceProgress& guidance = *framework::IGuidanceProgress::Connected();
  EXPECT_FALSE(guidance.IsFTUEOver(FTUEType::MainMenu));
  // Only the menu's flag is written, so the in-game track staying false below shows that the track
  // is passed on and not ignored.
  e->settings().SetInt(framework::PlayerPrefKeys::FTUEFinishedKey(FTUEType::MainMenu), 1);
  EXPECT_TRUE(guidance.IsFTUEOver(FTUEType::MainMenu));
  EXPECT_FALSE(guidance.IsFTUEOver(FTUEType::InGame));

  // The quit record reaches the analytics facade; without an ad manager the banner is left alone.
  battle_ui::ILevelScreenServices& screen = *battle_ui::ILevelScreenServices::Connected();
  screen.LogLevelQuitFailEvent("4");
  screen.SetBannerShown(true);
  auto progression = engine::platform::AnalyticsLog::Of(*e).RecordsOf("game_analytics", "progression");
  // Exactly one record: the quit was logged once, and the banner call added no progression record.
  // The level's name arrives unchanged as the first progression field.
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0].data["status"], "Fail");
  EXPECT_EQ(progression[0].data["progression01"], "4");
}

}  // namespace
