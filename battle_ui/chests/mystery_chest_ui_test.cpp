// The level-end chest choice on the real level screen.
#include "battle_ui/chests/mystery_chest_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_ui/testing/ui_level.h"
#include "engine/storage/settings.h"
#include "framework/economy/ticket_manager.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace battle_ui {
namespace {

using battle::Rarity;
using framework::TicketManager;
using shared_ui::ChestButton;
using shared_ui::ChestProbabilitySO;
using shared_ui::ChestSequenceManager;
using shared_ui::FTUEManager;

TEST(MysteryChestRoll, ARollTakesTheFirstRarityWhoseRunningShareReachesIt) {
  // The running sums are 0.75, 0.975 and 1. A roll of 0.75 meets the first sum exactly and stays
  // Common, 0.8 stops at the second, and 0.99 needs the third.
  ChestProbabilitySO table{{{Rarity::Common, 0.75f}, {Rarity::Rare, 0.225f}, {Rarity::Epic, 0.025f}}};
  struct Case {
    float v;
    Rarity r;
  } cases[] = {{0.f, Rarity::Common}, {0.75f, Rarity::Common}, {0.8f, Rarity::Rare}, {0.99f, Rarity::Epic}};
  for (const Case& c : cases) EXPECT_EQ(MysteryChestUI::RollRarity(&table, c.v), c.r) << "v = " << c.v;

  ChestProbabilitySO low{{{Rarity::Rare, 0.2f}, {Rarity::Epic, 0.1f}}};
  EXPECT_EQ(MysteryChestUI::RollRarity(&low, 0.5f), Rarity::Common) << "shares below the roll";
  // The first four entries add up to 0 and never reach 0.5. The fifth would, but it lies beyond
  // kRarityCount = 4, so the walk ends and the fallback applies.
  ChestProbabilitySO five{{{Rarity::Rare, 0}, {Rarity::Rare, 0}, {Rarity::Rare, 0}, {Rarity::Rare, 0}, {Rarity::Epic, 1}}};
  EXPECT_EQ(MysteryChestUI::RollRarity(&five, 0.5f), Rarity::Common) << "at most one entry per rarity is walked";
  EXPECT_EQ(MysteryChestUI::RollRarity(nullptr, 0.5f), Rarity::Common);
}

// Opens the chest choice through the level screen's own reward panel. OpenChestScreen has to come
// first, since runner and choice are null until then and the other helpers rely on them.
struct ChestLevel : testing::UiLevel {
  ChestSequenceManager* runner = nullptr;
  MysteryChestUI* choice = nullptr;

  // Switching the panel on is what enables the choice, so tickets and guidance settings must be in
  // place before this call. It returns void because the ASSERT macros require that.
  void OpenChestScreen() {
    shared_ui::ChestRewardPanel* panel = Screen().ChestRewardPanel();
    ASSERT_TRUE(panel);
    panel->gameObject().SetActive(true);
    e->Step();
    runner = ChestSequenceManager::Instance();
    choice = panel->GetComponentInChildren<MysteryChestUI>();
    ASSERT_TRUE(runner && choice);
  }
  // The index follows chestList after its shuffle, so ChestAt(0) need not be the leftmost chest.
  ChestButton& ChestAt(int i) { return *choice->chestList[static_cast<std::size_t>(i)].Get(); }
  bool Shown(engine::Component* c) const { return c && c->gameObject().activeInHierarchy(); }
  void Press(ChestButton& c) {
    In().ClickObject(c.gameObject());
    e->Step();
  }
  // Returns true at once when nothing is opening, so callers that need proof of a press assert
  // IsOpeningStarted beforehand. It gives up after 1800 frames.
  bool OpenThrough() {
    for (int i = 0; i < 60 * 30 && runner->IsOpeningStarted; ++i) {
      if (Shown(runner->TapButton.Get()) && i % 20 == 0) {
        In().ClickObject(runner->TapButton->gameObject());
        e->Step();
      } else {
        e->Step();
      }
    }
    return !runner->IsOpeningStarted;
  }
};

TEST(MysteryChestUI, ThreeChestsOpenFreeThenByTicketAndTheLastLeavesForTheMenu) {
  ChestLevel level;
  // Two tickets cover exactly the second and third chest, as the first is free: the count goes 2,
  // 1, 0 over the test.
  TicketManager::SetTicketCount(2);
  level.OpenChestScreen();
  ASSERT_EQ(level.choice->chestList.size(), 3u);
  EXPECT_TRUE(level.Shown(level.runner->tapToOpenText.Get()));
  EXPECT_EQ(level.runner->tapToOpenText->text(), ChestSequenceManager::kTapToOpen)
      << "during the first guidance the caption keeps its text";
  for (int i = 0; i < 3; ++i) {
    ChestButton& c = level.ChestAt(i);
    EXPECT_FALSE(c.IsRewarded) << "every chest starts free";
    EXPECT_TRUE(c.hasSpecificRarity);
    EXPECT_FALSE(c.RewardCards.empty()) << "cards are drawn when the screen appears";
    EXPECT_TRUE(level.Shown(c.lockedChest.Get()));
  }

  ChestButton& first = level.ChestAt(1);
  level.Press(first);
  ASSERT_TRUE(level.runner->IsOpeningStarted);
  EXPECT_FALSE(level.Shown(level.runner->tapToOpenText.Get()));
  // 0.6 s is just past kShrinkDuration, 0.5 s, so the tweens have ended and switched the other two
  // chests off.
  level.e->RunSeconds(0.6f);
  EXPECT_FALSE(level.ChestAt(0).gameObject().activeSelf()) << "the others shrink away";
  EXPECT_FALSE(level.ChestAt(2).gameObject().activeSelf());
  ASSERT_TRUE(level.OpenThrough());

  // The shrink ended at scale 0, so a scale of 1 here shows that the size was restored along with
  // the visibility.
  for (int i : {0, 2}) {
    ChestButton& c = level.ChestAt(i);
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(c.transform().localScale().x, 1);
    EXPECT_TRUE(c.IsRewarded);
    EXPECT_TRUE(level.Shown(c.RewardIcon.Get())) << "the paid badge";
  }
  EXPECT_TRUE(first.IsOpened());
  EXPECT_FALSE(level.Shown(first.RewardIcon.Get()));

  level.Press(level.ChestAt(0));
  EXPECT_EQ(TicketManager::TicketCount(), 1);
  ASSERT_TRUE(level.OpenThrough());
  // One chest is still closed, so this finish must not leave the level yet.
  EXPECT_FALSE(level.Screen().isTyringLoadScene());
  level.Press(level.ChestAt(2));
  EXPECT_EQ(TicketManager::TicketCount(), 0);
  ASSERT_TRUE(level.OpenThrough());
  EXPECT_TRUE(level.Screen().isTyringLoadScene()) << "the last chest goes to the menu without a further tap";
}

TEST(MysteryChestUI, WithNothingToPayWithAPaidChestStaysShutAndTheMenuButtonLeaves) {
  ChestLevel level;
  // Marks the main menu guidance as finished before the screen is enabled, because OnEnable
  // decides at that moment whether the caption changes to kChooseOne.
  level.e->settings().SetInt(FTUEManager::FinishedKey(framework::FTUEType::MainMenu), 1);
  TicketManager::SetTicketCount(0);
  level.OpenChestScreen();
  EXPECT_EQ(level.runner->tapToOpenText->text(), ChestSequenceManager::kChooseOne);
  level.Press(level.ChestAt(0));
  ASSERT_TRUE(level.OpenThrough());
  EXPECT_TRUE(level.Shown(level.runner->menuButton.Get()));

  ChestButton& paid = level.ChestAt(1);
  level.Press(paid);  // no ad layer in this level: no video
  level.e->RunFrames(5);
  EXPECT_FALSE(level.runner->IsOpeningStarted);
  EXPECT_FALSE(paid.IsActivated);
  // The refused press must not leave the level either; the click on the menu button below is what
  // starts the scene change.
  EXPECT_FALSE(level.Screen().isTyringLoadScene());
  level.In().ClickObject(level.runner->menuButton->gameObject());
  level.e->Step();
  EXPECT_TRUE(level.Screen().isTyringLoadScene());
}

}  // namespace
}  // namespace battle_ui
