// Chest opening: the runner, the steps of a level chest and the chest button's payment,
// on a chest screen with the ad layer on the simulated network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/chests/level_end_chests.h"
#include "battle_ui/chests/mystery_chest_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/test_support.h"
#include "engine/platform/haptics.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/economy/ticket_icon.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "services/ads/add_ads.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/testing/services_world.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_seq_open_cards.h"
#include "shared_ui/chests/chest_seq_show_cards.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace battle_ui {
namespace {

using battle::Rarity;
using engine::platform::AdOutcome;
using framework::TicketManager;
using shared_ui::BuildChest;
using shared_ui::BuildChestScreen;
using shared_ui::ChestButton;
using shared_ui::ChestContent;
using shared_ui::ChestSeqFTUEOpenCards;
using shared_ui::ChestSeqOpenCards;
using shared_ui::ChestSeqShowCards;
using shared_ui::ChestSequence;
using shared_ui::ChestSequenceManager;
using shared_ui::ChestStepKind;
using shared_ui::ChestTapListener;
using shared_ui::IBundleChestOpener;

// A chest screen with a services world beneath it and counters for the runner's started and
// finished events. The event lambdas capture this, so a ChestWorld must stay where it was built.
// Declaration order matters: e is taken from w and has to follow it. Press and Tap each click and
// then run one frame, so their effect can be checked as soon as they return.
struct ChestWorld {
  tests::ServicesWorld w;
  engine::Engine& e = w.engine();
  services::RWManager* ads = nullptr;
  ChestSequenceManager* runner = nullptr;
  int finished = 0, started = 0;

  explicit ChestWorld(bool withAds = true, bool adsFill = true) {
    // Set before the ad layer is added, so its requests meet the chosen fill from the start.
    // Without ads the pointer stays null and UntilVideoReady must not be called.
    w.network().fill = adsFill;
    if (withAds) {
      ads = &services::AddAds(w.managers());
      framework::ITicketIcon::Connect(&services::AdTicketIcon());
    }
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
    runner = &BuildChestScreen(canvas);
    runner->OnChestFinished.Subscribe([this] { ++finished; });
    runner->OnChestOpeningInitialized.Subscribe([this] { ++started; });
    w.Start();
  }
  ChestButton& Chest(const std::string& name, Rarity rarity = Rarity::Rare, float x = 0) {
    // Properties go in before the cards are drawn, the order MysteryChestUI::OnEnable also uses.
    // RewardCards is filled on return, so a test can read or resize it before the press.
    ChestButton& c = BuildChest(ChestContent(*runner), name, ChestStepKind::Level, {x, 0});
    c.SetProperties(runner->RarityChestProperties[rarity]);
    c.SetRewardCards();
    return c;
  }
  engine::ui::Input& In() { return engine::ui::Input::Of(e); }
  bool TapShown() const { return runner->TapButton->gameObject().activeInHierarchy(); }
  void Press(ChestButton& c) {
    In().ClickObject(c.gameObject());
    e.Step();
  }
  void Tap() {
    In().ClickObject(runner->TapButton->gameObject());
    e.Step();
  }
  // Taps through an opening as a player would, once the catcher shows; false if it never ends.
  bool OpenThrough(int maxFrames = 60 * 30) {
    // Tap and Step each run one frame, so i counts frames: the limit is 60 * 30 = 1800, with taps
    // at frames 0, 20, 40 and so on while the catcher shows. An opening that never started also
    // gives true, so the result alone doesn't prove that a press worked.
    for (int i = 0; i < maxFrames && runner->IsOpeningStarted; ++i) {
      if (TapShown() && i % 20 == 0) Tap();
      else e.Step();
    }
    return !runner->IsOpeningStarted;
  }
  bool UntilVideoReady() {
    return e.RunUntil([this] { return ads->rwStatusHandler()->RwStatus() == services::RWStatus::Available; }, 120);
  }
  // Finds a chest's step by type, so tests don't depend on its place in the list. The first match
  // wins, derived types match too, and null means the chest has no such step. It runs no frame,
  // unlike e.Step().
  template <class T>
  T* Step(ChestButton& c) {
    for (auto& s : c.chestSequenceData->chestSequences)
      if (auto* t = dynamic_cast<T*>(s.Get())) return t;
    return nullptr;
  }
};

// A step that stops itself a few frames after it starts, writing its name to a log.
struct LoggingStep : ChestSequence {
  std::string* log = nullptr;
  int frames = 2;
  engine::Routine Guide() override {
    *log += gameObject().name() + " ";
    // Waiting over frames gives the test time to act while the step plays. StopSequence then hands
    // control back to the runner, which moves on to the next step.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    StopSequence();
  }
};

// Builds a chest from plain logging steps. All of it happens in the Instantiate callback, so the
// chest is whole before it wakes. A step's name is the chest's name plus its index: "A" with three
// steps logs "A0 A1 A2 ", trailing space included. With steps = 0 the chest has sequence data but
// an empty list.
ChestButton& ChestWithLoggingSteps(ChestWorld& world, const std::string& name, std::string& log, int steps) {
  ChestButton* chest = nullptr;
  world.e.Instantiate(
      [&](engine::GameObject& g) {
        chest = g.AddComponent<ChestButton>();
        for (int i = 0; i < steps; ++i) {
          engine::GameObject& s = g.CreateChild(name + std::to_string(i));
          auto* step = s.AddComponent<LoggingStep>();
          step->log = &log;
          s.SetActive(false);
          chest->chestSequenceData->chestSequences.emplace_back(step);
        }
      },
      &ChestContent(*world.runner), name);
  return *chest;
}

// ---------------------------------------------------------------- runner

TEST(ChestRunner, PlaysAChestsStepsInOrderFramesItOnceAndIgnoresOtherChestsMeanwhile) {
  ChestWorld world(false);
  std::string log;
  ChestButton& a = ChestWithLoggingSteps(world, "A", log, 3);
  ChestButton& b = ChestWithLoggingSteps(world, "B", log, 2);
  world.e.Step();

  a.ActivateButton();
  EXPECT_EQ(world.started, 1);
  EXPECT_EQ(world.runner->CurrentChest(), &a);
  b.ActivateButton();  // refused: nothing charged, nothing marked
  // The runner is asked directly as well, because the refusal must hold there too and not just on
  // the way through the button. The log confirms it: no B entry appears while A plays.
  world.runner->StartFirstSequence(&b);
  EXPECT_FALSE(b.IsActivated);
  ASSERT_TRUE(world.e.RunUntil([&] { return !world.runner->IsOpeningStarted; }, 60));
  EXPECT_EQ(log, "A0 A1 A2 ");
  EXPECT_EQ(world.started, 1);
  EXPECT_EQ(world.finished, 1);
  EXPECT_EQ(world.runner->CurrentSequenceIndex, 0);
  EXPECT_EQ(world.runner->CurrentChest(), nullptr);

  b.ActivateButton();
  ASSERT_TRUE(world.e.RunUntil([&] { return !world.runner->IsOpeningStarted; }, 60));
  EXPECT_EQ(log, "A0 A1 A2 B0 B1 ") << "the next opening starts again at its first step";
  EXPECT_EQ(world.runner->OpenedChestCount, 2);
}

TEST(ChestRunner, AChestWithoutSequenceDataOrStepsLeavesTheRunnerFreeForTheNext) {
  ChestWorld world(false);
  std::string log;
  ChestButton& broken = ChestWithLoggingSteps(world, "X", log, 0);
  ChestButton& empty = ChestWithLoggingSteps(world, "E", log, 0);
  ChestButton& next = ChestWithLoggingSteps(world, "N", log, 1);
  world.e.Step();
  // Cleared once the chest is built, so the runner meets a null data object here and, with the
  // empty chest, a present one without steps. They end differently: of the two starts below, just
  // the empty chest's raises a finish.
  broken.chestSequenceData = nullptr;

  world.runner->StartFirstSequence(&broken);
  EXPECT_FALSE(world.runner->IsOpeningStarted);
  world.runner->StartFirstSequence(&empty);
  EXPECT_FALSE(world.runner->IsOpeningStarted);
  EXPECT_EQ(world.finished, 1) << "a chest without steps finishes at once";
  world.runner->StartFirstSequence(&next);
  ASSERT_TRUE(world.e.RunUntil([&] { return !world.runner->IsOpeningStarted; }, 60));
  EXPECT_EQ(log, "N0 ");
}

TEST(ChestRunner, ARemovedTapListenerIsNotCalledAndTheCatcherHidesWithIt) {
  ChestWorld world(false);
  int first = 0, second = 0;
  engine::EventToken a = world.runner->AddTapListener([&] { ++first; });
  world.runner->AddTapListener([&] { ++second; });
  EXPECT_TRUE(world.TapShown());
  world.Tap();
  world.runner->RemoveTapListener(a);
  EXPECT_FALSE(world.TapShown());
  // The hidden catcher can't be clicked, so this tap goes straight to the runner. It still reaches
  // the second listener, so a hidden catcher doesn't mean that nobody listens. The counts are 1
  // from the tap before the removal and 1 + 1 = 2 for the listener that stayed.
  world.runner->Tap();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

// ---------------------------------------------------------------- a level chest, step by step

TEST(ChestOpening, ALevelChestCreditsItsCardsBeforeAnyRevealAndKeepsThemAcrossARestart) {
  ChestWorld world;
  ChestButton& chest = world.Chest("Chest", Rarity::Epic);
  ASSERT_FALSE(chest.RewardCards.empty());
  // Blueprints earned earlier, not yet read into the weapon records of this scene.
  const std::string first = chest.RewardCards.front().WeaponStoreData->weaponName;
  // With 7 already stored, the first weapon must end at 7 plus its card's Count, the others at
  // their Count alone. A credit that started from a stale record instead of the saved number would
  // fall short by 7.
  framework::WeaponBlueprintSaver::Save(first, 7);
  std::vector<std::pair<std::string, int>> expected;
  for (const shared_ui::RewardCard& c : chest.RewardCards)
    expected.emplace_back(c.WeaponStoreData->weaponName, (c.WeaponStoreData->weaponName == first ? 7 : 0) + c.Count);
  world.e.Step();

  // Press runs a single frame, and the saved counts are already complete after it while the reveal
  // step is still inactive. Crediting during the reveal would cost a player who leaves midway the
  // cards not yet shown.
  world.Press(chest);
  ChestSeqOpenCards* reveal = world.Step<ChestSeqOpenCards>(chest);
  ASSERT_TRUE(reveal);
  EXPECT_FALSE(reveal->gameObject().activeSelf());
  for (const auto& [name, count] : expected) EXPECT_EQ(framework::WeaponBlueprintSaver::Load(name), count) << name;

  world.e.RunSeconds(0.5f);  // the player leaves mid-opening
  world.w.e.Restart();
  for (const auto& [name, count] : expected) EXPECT_EQ(framework::WeaponBlueprintSaver::Load(name), count) << name;
}

TEST(ChestOpening, TheRevealShowsOneCardPerTapAndATapDuringARevealIsIgnored) {
  ChestWorld world;
  ChestButton& chest = world.Chest("Chest", Rarity::Rare);
  // Forces exactly four cards: a longer draw is cut and a shorter one padded with copies of its
  // first card, so the countdown below is the same for every draw.
  chest.RewardCards.resize(std::min<std::size_t>(chest.RewardCards.size(), 4));
  while (chest.RewardCards.size() < 4) chest.RewardCards.push_back(chest.RewardCards.front());
  world.e.Step();
  world.Press(chest);
  ChestSeqOpenCards* reveal = world.Step<ChestSeqOpenCards>(chest);
  ASSERT_TRUE(world.e.RunUntil([&] { return reveal->gameObject().activeSelf(); }, 60 * 5));
  EXPECT_EQ(reveal->cardLeftCount->text(), "4") << "the first card comes up without a tap";
  EXPECT_EQ(chest.chestText->text(), "RARE CHEST");
  world.e.RunSeconds(0.3f);
  EXPECT_EQ(reveal->OpenCardCount(), 1);

  std::vector<std::string> left;
  // For card 2 the first tap takes the counter from 4 to 3, the second is swallowed, and after 0.3
  // s, longer than the ignored stretch, two cards are open. Had the extra tap counted,
  // OpenCardCount would run ahead of card.
  for (int card = 2; card <= 4; ++card) {
    world.Tap();
    left.push_back(reveal->cardLeftCount->text());
    world.Tap();  // a second tap within 0.2 s
    world.e.RunSeconds(0.3f);
    EXPECT_EQ(reveal->OpenCardCount(), card);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_TRUE(reveal->gameObject().activeSelf());
  world.Tap();  // the tap after the last card
  EXPECT_FALSE(reveal->gameObject().activeSelf());
  EXPECT_TRUE(world.Step<ChestSeqShowCards>(chest)->gameObject().activeSelf());
}

TEST(ChestOpening, EveryTapOfTheRevealIsFeltAlsoWhileItsCardIsStillComing) {
  ChestWorld world;
  world.e.CreateObject("Haptics").AddComponent<framework::HapticManager>();  // frees the haptic lock
  ChestButton& chest = world.Chest("Chest", Rarity::Rare);
  while (chest.RewardCards.size() < 4) chest.RewardCards.push_back(chest.RewardCards.front());
  world.e.Step();
  world.Press(chest);
  ChestSeqOpenCards* reveal = world.Step<ChestSeqOpenCards>(chest);
  ASSERT_TRUE(world.e.RunUntil([&] { return reveal->gameObject().activeSelf(); }, 60 * 5));
  world.e.RunSeconds(0.3f);
  // Counts every soft impact recorded so far, including any from the press and the opening, which
  // is why the test compares with before and not with zero.
  auto softImpacts = [&] {
    int n = 0;
    for (const auto& h : engine::platform::Haptics::Of(world.e).events())
      n += h.pattern == engine::platform::HapticPattern::SoftImpact;
    return n;
  };
  const int before = softImpacts();
  world.Tap();
  ASSERT_TRUE(reveal->RevealPending());
  // Seven frames must fall between two limits: long enough for the haptic lock to lapse, short
  // enough for the second card to be still on its way. A change to either duration may need a new
  // number here; the assert below guards the upper limit.
  world.e.RunFrames(7);  // past the haptic lock, the card not yet up
  ASSERT_TRUE(reveal->RevealPending());
  world.Tap();
  EXPECT_EQ(softImpacts(), before + 2) << "the tap during the reveal is felt too";
  world.e.RunSeconds(0.3f);
  EXPECT_EQ(reveal->OpenCardCount(), 2) << "and reveals nothing more";
}

TEST(ChestOpening, TheCardViewTakesTapsOnlyAfterASecondThenTheChestFliesBackOpened) {
  ChestWorld world;
  ChestButton& chest = world.Chest("Chest", Rarity::Common, 300);
  world.e.Step();
  const engine::Vector3 home = chest.transform().position();
  world.Press(chest);
  ChestSeqShowCards* show = world.Step<ChestSeqShowCards>(chest);
  // Stops as soon as the card view appears, so the waits below measure from its start. OpenThrough
  // would not do, as it would tap on through the view itself.
  for (int i = 0; i < 60 * 20 && !show->gameObject().activeSelf(); ++i) {
    if (world.TapShown() && i % 20 == 0) world.Tap();
    else world.e.Step();
  }
  ASSERT_TRUE(show->gameObject().activeSelf());
  world.e.RunSeconds(0.5f);
  EXPECT_FALSE(world.TapShown());
  // A click by position, the middle of the 1080 by 1920 reference screen, because the catcher is
  // hidden and can't be clicked as an object.
  world.In().Click({540, 960});
  world.e.Step();
  EXPECT_TRUE(show->gameObject().activeSelf()) << "taps in the first second do nothing";
  world.e.RunSeconds(0.6f);
  EXPECT_TRUE(world.runner->tapToContinueText->gameObject().activeSelf());
  world.Tap();
  EXPECT_FALSE(show->gameObject().activeSelf());

  ASSERT_TRUE(world.e.RunUntil([&] { return world.finished == 1; }, 60 * 2));
  EXPECT_TRUE(chest.IsOpened());
  EXPECT_TRUE(chest.openedChest->gameObject().activeSelf());
  EXPECT_FALSE(chest.closedChest->gameObject().activeSelf());
  EXPECT_TRUE(world.runner->menuButton->gameObject().activeSelf());
  EXPECT_NEAR(chest.transform().position().x, home.x, 5);
  EXPECT_NEAR(chest.transform().position().y, home.y, 5);
  EXPECT_FALSE(chest.OnButtonPressed.HasSubscribers());
}

// ---------------------------------------------------------------- paying

TEST(ChestPayment, ATicketOpensAPaidChestAtOnceWithoutAVideo) {
  ChestWorld world;
  ChestButton& free = world.Chest("Free", Rarity::Common, -300);
  ChestButton& paid = world.Chest("Paid", Rarity::Common, 300);
  world.e.Step();
  world.Press(free);
  ASSERT_TRUE(world.OpenThrough());

  // The ticket count is set before SetChestAsReward because the badge is chosen in that call.
  // Calling it again below, with the ticket spent, switches the badge.
  TicketManager::SetTicketCount(1);
  paid.SetChestAsReward();
  EXPECT_EQ(paid.RewardIcon->sprite(), "TicketIcon") << "the ticket badge while a ticket is held";
  world.Press(paid);
  EXPECT_EQ(TicketManager::TicketCount(), 0);
  EXPECT_TRUE(world.runner->IsOpeningStarted);
  EXPECT_EQ(world.w.network().CountCalls("show", engine::platform::AdFormat::Rewarded), 0);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("ticket-chest_2-claimed"));
  world.Press(paid);
  EXPECT_EQ(world.started, 2) << "pressing an activated chest again does nothing";

  ASSERT_TRUE(world.OpenThrough());
  paid.SetChestAsReward();
  EXPECT_EQ(paid.RewardIcon->sprite(), "RewardIcon") << "no ticket left: the video badge again";
}

// The ticket and the cards it opens are one write: a program killed between them keeps both.
TEST(ChestPayment, APaidChestKilledBetweenItsTicketAndItsCardsKeepsTheTicket) {
  ChestWorld world;
  ChestButton& free = world.Chest("Free", Rarity::Common, -300);
  ChestButton& paid = world.Chest("Paid", Rarity::Epic, 300);
  world.e.Step();
  world.Press(free);
  ASSERT_TRUE(world.OpenThrough());
  TicketManager::SetTicketCount(1);
  paid.SetChestAsReward();
  ASSERT_FALSE(paid.RewardCards.empty());
  std::vector<std::pair<std::string, int>> before;
  for (const shared_ui::RewardCard& c : paid.RewardCards)
    before.emplace_back(c.WeaponStoreData->weaponName, framework::WeaponBlueprintSaver::Load(c.WeaponStoreData->weaponName));
  // The child is killed partway through the press, at the first card's credit. It reaches _exit(4)
  // only if that log line never comes, and then KilledOutright fails the test instead of letting
  // it pass without a kill.
  const int status = engine::test::RunInKilledChild([&] {
    engine::test::KillAtLogLine("<color=green>");  // the first card's weapon, before its count is added
    world.Press(paid);
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << status;
  // The parent never pressed the chest itself, so the restart is what makes it read the state the
  // child left. Ticket still 1 and counts unchanged means that neither half of the payment was
  // kept without the other.
  world.w.e.Restart();
  EXPECT_EQ(world.w.e->settings().GetInt(TicketManager::TicketCountKey), 1);
  for (const auto& [name, count] : before) EXPECT_EQ(framework::WeaponBlueprintSaver::Load(name), count) << name;
}

TEST(ChestPayment, AVideoPaysAPaidChestAndAFailedOneLetsItBePressedAgain) {
  ChestWorld world;
  ChestButton& chest = world.Chest("Paid");
  chest.SetChestAsReward();
  ASSERT_TRUE(world.UntilVideoReady());

  world.w.network().rewardedOutcome = AdOutcome::CloseWithoutReward;
  world.Press(chest);
  // The flag is set while the video runs, before anything opens. A video closed without its reward
  // has to clear it again, or the chest could not be pressed a second time.
  EXPECT_TRUE(chest.IsActivated);
  ASSERT_TRUE(world.e.RunUntil([&] { return !chest.IsActivated; }, 60 * 10)) << "a failed video frees the chest";
  EXPECT_FALSE(world.runner->IsOpeningStarted);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("rewarded_chest_failed"));

  world.w.network().rewardedOutcome = AdOutcome::Reward;
  ASSERT_TRUE(world.UntilVideoReady());
  world.Press(chest);
  ASSERT_TRUE(world.e.RunUntil([&] { return world.runner->IsOpeningStarted; }, 60 * 10));
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("rewarded_chest_0-claimed"));
  EXPECT_FALSE(chest.RewardIcon->gameObject().activeSelf());
}

TEST(ChestPayment, APressWhileAnotherChestOpensOrWaitsForItsVideoChargesNothing) {
  ChestWorld world;
  ChestButton& a = world.Chest("A", Rarity::Common, -300);
  ChestButton& b = world.Chest("B", Rarity::Common, 300);
  ChestButton& c = world.Chest("C", Rarity::Common, 0);
  b.SetChestAsReward();
  c.SetChestAsReward();
  TicketManager::SetTicketCount(1);
  world.e.Step();

  world.Press(a);
  ASSERT_TRUE(world.runner->IsOpeningStarted);
  b.ActivateButton();  // during the opening (the others are still on screen)
  EXPECT_FALSE(b.IsActivated);
  EXPECT_EQ(TicketManager::TicketCount(), 1);
  ASSERT_TRUE(world.OpenThrough());

  // With a ticket b would open at once, as in the ticket test above. Taking it away sends b to the
  // video and leaves it waiting for payment.
  TicketManager::SetTicketCount(0);
  ASSERT_TRUE(world.UntilVideoReady());
  b.ActivateButton();  // its video shows
  ASSERT_EQ(world.runner->AwaitingPayment(), &b);
  // c is refused although no opening has started: the runner remembers the one chest whose payment
  // is pending, and that alone blocks the others. The slot empties once b's opening starts.
  c.ActivateButton();
  EXPECT_FALSE(c.IsActivated) << "no second video is asked for";
  ASSERT_TRUE(world.e.RunUntil([&] { return world.runner->IsOpeningStarted; }, 60 * 10));
  EXPECT_EQ(world.runner->CurrentChest(), &b);
  EXPECT_EQ(world.runner->AwaitingPayment(), nullptr);
}

TEST(ChestPayment, WithNoTicketAndNoVideoNothingOpens) {
  // The ad layer is present but its network has nothing to offer, and no ticket is given. The 30
  // frames leave it time to ask and be turned down before the press.
  ChestWorld world(true, false);
  ChestButton& chest = world.Chest("Paid");
  chest.SetChestAsReward();
  world.e.RunFrames(30);
  world.Press(chest);
  world.e.RunFrames(5);
  EXPECT_FALSE(world.runner->IsOpeningStarted);
  EXPECT_FALSE(chest.IsActivated);
  EXPECT_EQ(world.started, 0);
}

}  // namespace
}  // namespace battle_ui

namespace battle_ui {
namespace {

// Counts the calls a bundle opener receives. It is also a component so that it can live under the
// chest content, where the test puts it before building the chests.
struct RecordingBundleOpener : engine::Component, IBundleChestOpener {
  int completed = 0;
  void CompleteBundleChest() override { ++completed; }
};

// Taps the catcher whenever it shows until the opening ends; the taps made.
int TapThrough(ChestWorld& world, int maxFrames = 60 * 30) {
  // Unlike OpenThrough this gives no sign of success: it also returns when the frame limit runs
  // out, so callers check finished themselves.
  int taps = 0;
  for (int i = 0; i < maxFrames && world.runner->IsOpeningStarted; ++i) {
    if (world.TapShown() && i % 20 == 0) {
      world.Tap();
      ++taps;
    } else {
      world.e.Step();
    }
  }
  return taps;
}

TEST(ChestKinds, TheTutorialChestShowsOneCardOfThreeAndTakesTapsOnlyAfterTwoSeconds) {
  ChestWorld world(false);
  ChestButton& chest = BuildChest(ChestContent(*world.runner), "Tutorial", ChestStepKind::Tutorial);
  chest.SetProperties(world.runner->RarityChestProperties[Rarity::Common]);
  chest.SetRewardCards();
  // A copy, because the chest's own list is down to a single card once the tutorial runs, while
  // the credit check needs every weapon of the original draw.
  const auto drawn = chest.RewardCards;
  world.e.Step();
  chest.ActivateButton();
  auto* reveal = world.Step<ChestSeqFTUEOpenCards>(chest);
  ASSERT_TRUE(reveal && reveal->weaponStoreData);
  ASSERT_TRUE(world.e.RunUntil([&] { return reveal->gameObject().activeSelf(); }, 60 * 5));
  for (const shared_ui::RewardCard& c : drawn)
    EXPECT_EQ(framework::WeaponBlueprintSaver::Load(c.WeaponStoreData->weaponName), 0) << "the tutorial credits nothing";
  ASSERT_EQ(chest.RewardCards.size(), 1u);
  EXPECT_EQ(reveal->openedCardPanel->count->text(), "X3");
  // 1 s lies inside the two-second wait and 1 + 1.2 = 2.2 s beyond it, so the catcher is checked
  // on both sides of the limit.
  world.e.RunSeconds(1.f);
  EXPECT_FALSE(world.TapShown()) << "no taps in the first two seconds";
  world.e.RunSeconds(1.2f);
  ASSERT_TRUE(world.TapShown());
  world.Tap();
  EXPECT_FALSE(reveal->gameObject().activeSelf()) << "the first tap after the wait ends the step";
}

TEST(ChestKinds, ADailyChestEndsInPlaceAndABundleChestMovesItsOpenerOn) {
  ChestWorld world(false);
  auto* opener = ChestContent(*world.runner).CreateChild("BundleOpener").AddComponent<RecordingBundleOpener>();
  ChestButton& daily = BuildChest(ChestContent(*world.runner), "Daily", ChestStepKind::Daily);
  ChestButton& bundle = BuildChest(ChestContent(*world.runner), "Bundle", ChestStepKind::Bundle);
  for (ChestButton* c : {&daily, &bundle}) {
    c->SetProperties(world.runner->RarityChestProperties[Rarity::Rare]);
    c->SetRewardCards();
  }
  const std::string bundleWeapon = bundle.RewardCards.front().WeaponStoreData->weaponName;
  // Read after the draw and before the opening, so a later difference can come only from the
  // opening.
  const int before = framework::WeaponBlueprintSaver::Load(bundleWeapon);
  std::vector<int> dailyBefore;
  for (const shared_ui::RewardCard& c : daily.RewardCards)
    dailyBefore.push_back(framework::WeaponBlueprintSaver::Load(c.WeaponStoreData->weaponName));
  world.e.Step();

  daily.ActivateButton();
  EXPECT_GT(TapThrough(world), 0);
  EXPECT_EQ(world.finished, 1);
  EXPECT_FALSE(daily.IsOpened()) << "menu chests are not kept as opened";
  for (std::size_t i = 0; i < daily.RewardCards.size(); ++i)
    EXPECT_EQ(framework::WeaponBlueprintSaver::Load(daily.RewardCards[i].WeaponStoreData->weaponName), dailyBefore[i])
        << "a daily chest's opening credits nothing: its opener credits at the draw";

  bundle.ActivateButton();
  TapThrough(world);
  // One finish for each chest makes 2, while the opener is called once in all: the daily chest
  // left it alone.
  EXPECT_EQ(world.finished, 2);
  EXPECT_EQ(opener->completed, 1);
  EXPECT_TRUE(world.runner->tapToOpenText->gameObject().activeSelf());
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load(bundleWeapon), before)
      << "a bundle chest's opening credits nothing";
}

TEST(ChestKinds, ATapListenerOpensItsChestWithATapAnywhere) {
  ChestWorld world(false);
  ChestButton& chest = BuildChest(ChestContent(*world.runner), "Chest", ChestStepKind::Daily);
  chest.SetProperties(world.runner->RarityChestProperties[Rarity::Common]);
  chest.SetRewardCards();
  world.e.Step();
  ChestTapListener* listener = nullptr;
  // The chest is assigned inside the Instantiate callback, so the listener already has it when it
  // wakes.
  world.e.Instantiate([&](engine::GameObject& g) {
    listener = g.AddComponent<ChestTapListener>();
    listener->_chestButton = &chest;
  }, &ChestContent(*world.runner), "TapListener");
  world.e.Step();
  ASSERT_TRUE(world.TapShown());
  // A bare position instead of the chest object, because the tap has to count wherever it lands.
  world.In().Click({100, 100});
  world.e.Step();
  EXPECT_TRUE(chest.IsActivated);
  EXPECT_TRUE(world.runner->IsOpeningStarted);
}

}  // namespace
}  // namespace battle_ui
