// The bot's answer to a level-up card's one more level: one answer per offer, drawn from the
// run's seed, so some seeds refuse it (waiting for the refusal to fade in) and others take it.
#include "bots/offer_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/player.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_up_button.h"
#include "battle_ui/level_up_ui.h"
#include "battle_ui/revive_ui.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/testing/offer_level.h"
#include "battle_ui/testing/skill_level.h"
#include "bots/bot_support.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/analytics_log.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"
#include "services/ads/add_ads.h"
#include "services/backend/add_backend.h"
#include "services/backend/wexlo.h"
#include "services/testing/backend_harness.h"

namespace bots {
namespace {

// None covers both a panel still up when the frame limit runs out and one that closed with neither
// event logged.
enum class Answer { None, Took, Refused };

// Each instance builds its own environment and level, so the events counted belong to a single
// play. The environment is declared before the level, so it is built first and torn down last.
struct SecondPhaseLevel {
  tests::BackendEnvironment env;
  battle_ui::testing::SkillLevel level;

  SecondPhaseLevel() {
    engine::Engine& e = level.E();
    services::AddBackend(e.persistentScene());
    services::AddAds(e.persistentScene().CreateObject("Ads"));
    e.RunUntil([] { return services::Wexlo::IsInit(); }, 120);
    level.StartQuiet();
  }
  battle_ui::LevelUpUI& Panel() {
    return *FindDeep(*level.ui.uiRoot, "LevelUpPanel")->GetComponent<battle_ui::LevelUpUI>();
  }
  bool Current() {
    auto& c = framework::PanelManager::CurrentPanel();
    return c && c->Panel.Get() == &Panel();
  }
  // Matches by substring. A record with no "event" field reads as an empty name, which no
  // non-empty fragment matches.
  std::vector<std::string> Events(const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& r : engine::platform::AnalyticsLog::Of(level.E()).RecordsOf("game_analytics", "design")) {
      std::string name = r.data.value("event", "");
      if (name.find(fragment) != std::string::npos) out.push_back(name);
    }
    return out;
  }

  // Every pick leads to the offer of one more level; the bot answers the panel to its close.
  Answer Play(std::uint64_t seed) {
    for (auto& card : Panel().AllLevelUpButtons) {
      card->isRewarded = true;
      if (card->rewardChoiceSo) card->rewardChoiceSo->NotAppearedCount = 9999;
    }
    framework::PanelManager::RequestQueue(&Panel(), nullptr, battle_ui::SkillBar::kLevelUpPanelDuration);
    OfferAnswers bot(level.E(), seed);
    // The first 10 frames run whether or not the panel is current, because a queued request may
    // not be at the front yet. After that the loop ends once the panel closes, or after 1800
    // frames. The bot looks for 24 frames before the pick and again before answering the offer, so
    // a play needs at least two such waits.
    for (int i = 0; i < 60 * 30 && (i < 10 || Current()); ++i) {
      bot.Act();
      level.E().Step();
    }
    if (Current()) return Answer::None;
    // Refusal is tested first, so a log that held both events would count as Refused.
    if (!Events("-refused").empty()) return Answer::Refused;
    if (!Events("-claimed").empty()) return Answer::Took;
    return Answer::None;
  }
};

// Two draws shape a play: one picks the card, the next decides the offer unless a ticket is held.
// An extra draw ahead of them in the bot would change which seeds refuse.
TEST(OfferAnswers, SomeSeedsRefuseALevelUpsOneMoreLevelAndEachSeedAnswersTheSameAgain) {
  int took = 0, refused = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SecondPhaseLevel o;
    const Answer answer = o.Play(seed);
    ASSERT_NE(answer, Answer::None) << "the offer was answered and the panel closed";
    took += answer == Answer::Took;
    refused += answer == Answer::Refused;
    if (answer == Answer::Refused) {
      // One refusal and no claim show that the bot kept its first answer while the button faded
      // in, instead of drawing again each frame.
      EXPECT_EQ(o.Events("-refused").size(), 1u);
      EXPECT_TRUE(o.Events("-claimed").empty());
    }
    if (seed == 1) {
      // The replay needs a level of its own, since the log of `o` already holds the first answer.
      SecondPhaseLevel again;
      EXPECT_EQ(again.Play(seed), answer) << "a seed answers the same way every time";
    }
  }
  EXPECT_GT(refused, 0) << "the refusal's road is played";
  EXPECT_GT(took, 0);
}

// The camp falls with a life left and the bot answers the revive offer.
struct ReviveAnswerLevel : battle_ui::testing::OfferLevel {
  ReviveAnswerLevel() { level.Start(); }
  battle_ui::ReviveUI& Panel() {
    return *FindDeep(*level.uiRoot, "RevivePanel")->GetComponent<battle_ui::ReviveUI>();
  }
  bool Current() {
    auto& c = framework::PanelManager::CurrentPanel();
    return c && c->Panel.Get() == &Panel();
  }
  bool RevivedBy(const std::string& name) { return Sent(name); }
  // The level's outcome once the offer is answered; `frames` how long the offer stood.
  battle_ui::LevelOutcome Play(std::uint64_t seed, int& frames) {
    battle::Player& player = level.ThePlayer();
    // Health is zero before the hit lands, so a single point of damage is enough to bring the camp
    // down.
    player.SetLifeCount(1);
    player.SetHealth(0);
    player.TakeDamage(1);
    E().RunUntil([&] { return Current(); }, 200);
    OfferAnswers bot(E(), seed);
    for (frames = 0; frames < 60 * 20 && Current(); ++frames) {
      bot.Act();
      E().Step();
    }
    // The outcome is read a little after the panel closes, so that what the answer sets off has
    // time to play out.
    level.RunRealSeconds(2.5f);
    return level.Manager().Outcome();
  }
};

TEST(OfferAnswers, TheReviveIsTakenWithATicketElseForAVideoOrRefusedAsTheSeedDraws) {
  {
    // A held ticket short-circuits the bot's draw, so the seed passed here has no effect on the
    // answer.
    ReviveAnswerLevel o;
    framework::TicketManager::SetTicketCount(1);
    int frames = 0;
    EXPECT_EQ(o.Play(1, frames), battle_ui::LevelOutcome::Playing);
    EXPECT_TRUE(o.RevivedBy("ticket-revive-claimed"));
    EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
  }
  int took = 0, refused = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ReviveAnswerLevel o;
    // Without a ticket the answer rests on the seed's first draw, as nothing else draws while the
    // revive panel is current.
    framework::TicketManager::SetTicketCount(0);
    int frames = 0;
    const battle_ui::LevelOutcome outcome = o.Play(seed, frames);
    ASSERT_FALSE(o.Current()) << "the offer was answered";
    if (outcome == battle_ui::LevelOutcome::Playing) {
      ++took;
      EXPECT_TRUE(o.RevivedBy("rewarded-revive-claimed"));
      EXPECT_FALSE(o.level.ThePlayer().IsDead());
    } else {
      ++refused;
      EXPECT_EQ(outcome, battle_ui::LevelOutcome::Lost);
      EXPECT_FALSE(o.RevivedBy("rewarded-revive-claimed"));
      // The bot presses about 24 frames after its first look, which leaves ample room below 120,
      // while an offer nobody answered could stand up to the 1200-frame cap.
      EXPECT_LT(frames, 60 * 2) << "refused at a glance, not left to run out";
    }
  }
  // Both roads must turn up within the eight seeds, so a change to the draws or their odds can
  // fail here even when each answer is handled properly.
  EXPECT_GT(took, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace bots
