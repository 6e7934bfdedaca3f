/*
 * Tests the level screen's indicators: fill bars and their completion lists, the health pulse, the
 * wave, kill and ticket counters, and the merge reward prompt. The bar tests need only a bare
 * engine and one component, while the counter and prompt tests start a whole UiLevel. Callbacks
 * raised by a request are checked at once, but what Update or a delay produces is checked after
 * running frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/patrol_manager.h"
#include "battle_ui/base_fill_bar.h"
#include "battle_ui/reward_choice_so.h"
#include "battle_ui/reward_offer_ui.h"
#include "battle_ui/stats_ui.h"
#include "battle_ui/testing/ui_level.h"
#include "battle_ui/ticket_in_game_ui.h"
#include "engine/core/test_support.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/game_panel.h"

namespace battle_ui {
namespace {

struct Counts {
  int filled = 0, increased = 0, decreased = 0;
};

TEST(FillBars, CompletionCallbacksFollowTheDirectionOfTheRequest) {
  engine::test::TestEngine e;
  auto* bar = e->CreateObject("Bar").AddComponent<BaseFillBar>();
  Counts n;
  bar->onFillCompleted.push_back([&] { ++n.filled; });
  bar->onIncreaseCompleted.push_back([&] { ++n.increased; });
  bar->onDecreaseCompleted.push_back([&] { ++n.decreased; });
  struct Case {
    float request;
    int filled, increased, decreased;
  };
  // 1.0 is above the 0.99 threshold every time; 0 is neither below nor above 0.
  const Case cases[] = {{1.f, 1, 1, 0}, {1.f, 2, 2, 0}, {0.f, 2, 2, 0}, {0.5f, 2, 2, 0}, {-0.3f, 3, 2, 1}};
  // The counters are not reset, so the expected numbers are running totals. The second 1 is
  // counted again because the level reached matters, not a change. The last request, -0.3, is
  // clamped to 0 and reaches the minimum, raising filled to 3 and decreased to 1.
  for (const Case& c : cases) {
    bar->SetFillRateTo(c.request);
    EXPECT_EQ(n.filled, c.filled) << c.request;
    EXPECT_EQ(n.increased, c.increased) << c.request;
    EXPECT_EQ(n.decreased, c.decreased) << c.request;
  }
  EXPECT_EQ(bar->FillRate(), 0);
}

TEST(FillBars, TheShownFillFollowsOnGameTimeAndFreezesWhilePaused) {
  engine::test::TestEngine e;
  auto* bar = e->CreateObject("Bar").AddComponent<BaseFillBar>();
  bar->SetFillRateTo(1);
  // Each frame closes kFollowRate * deltaTime of the gap. At 60 frames a second that is 4/60,
  // which leaves about half of the gap after ten frames.
  e->RunFrames(10);
  const float moved = bar->ShownFill();
  EXPECT_GT(moved, 0.4f);
  EXPECT_LT(moved, 1.f);
  // A time scale of 0 makes deltaTime 0, so the follow step adds nothing and the fill can be
  // compared exactly.
  e->SetGameTimeScale(0);
  e->RunFrames(10);
  EXPECT_EQ(bar->ShownFill(), moved);
}

TEST(HealthBar, PulsesBelowAFifthAndSnapsBackAtOrAboveIt) {
  engine::test::TestEngine e;
  auto* bar = e->CreateObject("Health").AddComponent<HealthFillBar>();
  // A constant curve gives 1.3 at any moment, so the check does not depend on when the frame
  // falls.
  bar->scaleAnimation = engine::AnimationCurve::Constant(0, 1, 1.3f);
  bar->SetExactFillRate(0.1f);
  e->Step();
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.3f);
  // Exactly 0.2 is no longer low, because the test against kLowHealth is a strict less-than.
  bar->SetExactFillRate(0.2f);
  e->Step();
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.f);
  EXPECT_TRUE(bar->isOut);
}

TEST(Counters, TheWaveTextCountsFromOneAndTheTicketBadgeFollowsTheWallet) {
  testing::UiLevel level;
  level.Start();
  StatsUI& stats = *level.Screen().StatsUI();
  StatsUI::SetWaveCount(0);
  EXPECT_EQ(stats.WaveCountText->text(), "WAVE 1");
  StatsUI::SetKillCount(1500);
  EXPECT_EQ(stats.KillCountText->text(), "1.5K");

  auto& badge = *level.Object("TicketBadge").GetComponent<TicketInGameUI>();
  framework::TicketManager::SetTicketCount(1);
  EXPECT_TRUE(badge.ticketObject->activeSelf());
  EXPECT_EQ(stats.TicketText->text(), "1");
  // Using the only ticket brings the count to 0, which hides the badge; earning two shows it
  // again.
  framework::TicketManager::UseTicket();
  EXPECT_FALSE(badge.ticketObject->activeSelf());
  framework::TicketManager::EarnTicket(2);
  EXPECT_TRUE(badge.ticketObject->activeSelf());
  EXPECT_EQ(badge.labelTicketAmount->text(), "2");
}

// A merge reward popup with a rule asset (or without one).
struct MergePromptProbe : shared_ui::GamePanel, IMergeRewardPanel {
  RewardChoiceSO rule;
  // When false, the panel returns a null rule, like a popup with no asset assigned.
  bool hasRule = true;
  framework::IPanel& Panel() override { return *this; }
  RewardChoiceSO* RewardChoiceSo() override { return hasRule ? &rule : nullptr; }
};

TEST(MergePrompt, OffersOncePerNewHighestMergeLevel) {
  for (bool hasRule : {true, false}) {
    SCOPED_TRACE(hasRule ? "with a rule" : "without a rule");
    testing::UiLevel level;
    level.Start();
    auto* prompt = level.Screen().gameObject().CreateChild("MergePrompt").AddComponent<MergePromptProbe>();
    prompt->hasRule = hasRule;
    prompt->gameObject().SetActive(false);
    RewardOfferUI& offer = *level.Screen().RewardOfferUI();
    offer.MergePrompt = prompt;
    battle::PatrolManager& patrol = level.Patrol();
    int appears = 0;
    // Only 2 and 3 exceed the highest level seen so far; the repeated 2 and the lower 1 bring
    // nothing. That makes two offers and a MaxPromptIndex of 3. Without a rule the index stays at
    // 0.
    for (int mergeLevel : {2, 2, 1, 3}) {
      patrol.MergingLevel = mergeLevel;
      offer.OnMergingStateEnter();
      // The prompt does not appear in the same call, so time passes before the current panel is
      // read.
      level.e->RunSeconds(1.1f);
      if (framework::PanelManager::CurrentPanel() && framework::PanelManager::CurrentPanel()->Panel.Get() == prompt) {
        ++appears;
        // Closed so that the same popup is not counted again in the next round.
        framework::PanelManager::ClosePanel(nullptr);
      }
    }
    EXPECT_EQ(appears, hasRule ? 2 : 0);
    EXPECT_EQ(offer.MaxPromptIndex, hasRule ? 3 : 0);
  }
}

}  // namespace
}  // namespace battle_ui
