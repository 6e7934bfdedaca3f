// The chest bot at the level-end choice of three chests: it leaves for the menu once a video
// it asked for does not pay, and stays to open every chest while the videos pay.
#include "bots/chest_bot.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/economy/ticket_manager.h"
#include "services/ads/add_ads.h"
#include "services/testing/services_world.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "battle_ui/chests/level_end_chests.h"
#include "battle_ui/chests/mystery_chest_ui.h"

namespace bots {
namespace {

using shared_ui::ChestSequenceManager;
using battle_ui::MysteryChestUI;
using engine::platform::AdOutcome;
using framework::TicketManager;

// The level-end choice of three chests, with the ad layer on the simulated network.
struct BotChests {
  tests::ServicesWorld w;
  engine::Engine& e = w.engine();
  ChestSequenceManager* runner = nullptr;
  MysteryChestUI* choice = nullptr;
  int menuPresses = 0;

  explicit BotChests(AdOutcome outcome) {
    w.network().rewardedOutcome = outcome;
    services::AddAds(w.managers());
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
    runner = &battle_ui::BuildLevelEndChests(canvas);
    TicketManager::SetTicketCount(0);
    w.Start();
    runner->gameObject().SetActive(true);
    e.Step();
    choice = runner->GetComponentInChildren<MysteryChestUI>();
    runner->menuButton->onClick.AddListener([this] { ++menuPresses; });
  }
  int Opened() const {
    int n = 0;
    for (auto& c : choice->chestList) n += c && c->IsOpened() ? 1 : 0;
    return n;
  }
  // Lets the bot play until it presses the menu button, or all three chests are open.
  void Play(ChestBot& bot) {
    for (int i = 0; i < 60 * 90 && menuPresses == 0 && !(Opened() == 3 && !runner->IsOpeningStarted); ++i) {
      bot.Act();
      e.Step();
    }
  }
};

TEST(ChestBotPlay, AVideoClosedWithoutRewardSendsTheBotBackToTheMenuInsteadOfAskingAgain) {
  BotChests chests(AdOutcome::CloseWithoutReward);
  ASSERT_EQ(chests.choice->chestList.size(), 3u);
  ChestBot bot(chests.e, 7);
  chests.Play(bot);
  EXPECT_EQ(chests.menuPresses, 1) << "the bot leaves after the refused video";
  EXPECT_TRUE(bot.refusedVideo());
  EXPECT_EQ(chests.Opened(), 1) << "only the free chest";
  EXPECT_EQ(chests.w.network().CountCalls("show", engine::platform::AdFormat::Rewarded), 1) << "one video, no retry";
}

TEST(ChestBotPlay, VideosThatPayOpenEveryChestAndTheBotStays) {
  BotChests chests(AdOutcome::Reward);
  ChestBot bot(chests.e, 7);
  chests.Play(bot);
  EXPECT_EQ(chests.Opened(), 3);
  EXPECT_FALSE(bot.refusedVideo());
  EXPECT_EQ(chests.menuPresses, 0);
  EXPECT_EQ(chests.w.network().CountCalls("show", engine::platform::AdFormat::Rewarded), 2);
}

}  // namespace
}  // namespace bots
