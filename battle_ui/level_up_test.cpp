// The level-up offer: the draws under the slot rules, the pick, the second phase with its
// refusal fade, and the one more level for a ticket or a video.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/skills/obtainable_skill.h"
#include "battle/skills/skill.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/level_up_ui.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/testing/offer_level.h"
#include "battle_ui/testing/skill_level.h"
#include "engine/core/log.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {
namespace {

using battle::SkillType;
using testing::FindDeep;

// Puts up a whole level for each test and reaches the offer through the scene, as the game does.
// The backend environment is declared before the level, so it is constructed first and destroyed
// last, and the level runs inside it for its whole life.
struct LevelUpLevel {
  tests::BackendEnvironment env;
  testing::SkillLevel level;

  // ads: the ad layer on a network that never has a video ready.
  explicit LevelUpLevel(bool ads = false) {
    // The network is set to have no video before the ad objects are created, and the level starts
    // only after this wait for the ad layer to be initialised.
    if (ads) {
      engine::platform::AdNetwork::Of(E()).fill = false;
      services::AddBackend(E().persistentScene());
      services::AddAds(E().persistentScene().CreateObject("Ads"));
      E().RunUntil([] { return services::Wexlo::IsInit(); }, 120);
    }
    level.StartQuiet();
  }
  engine::Engine& E() { return level.E(); }
  LevelUpUI& Panel() { return *FindDeep(*level.ui.uiRoot, "LevelUpPanel")->GetComponent<LevelUpUI>(); }
  LevelUpButton& Card(SkillType type) {
    // Searches every card of the panel, drawn or not, so a card found here may be inactive and
    // missing from LevelUpButtons.
    for (auto& c : Panel().AllLevelUpButtons)
      if (c->ID == static_cast<int>(type)) return *c.Get();
    throw std::runtime_error("no card");
  }
  // The card's skill picked `times` times (owned at that level, for slot skills).
  void Own(SkillType type, int times) {
    LevelUpButton& card = Card(type);
    // The card's skill has to exist before it can be initialised. Each InitializeSkill call adds a
    // level, so Own(Arrow, 4) leaves Arrow one below the top of 5.
    card.SetSkill();
    for (int i = 0; i < times; ++i) card.Skill->InitializeSkill();
  }
  // A set folds repeated IDs together, so a draw of three cards with a repeat would give fewer
  // than three entries.
  std::set<int> Drawn() {
    std::set<int> ids;
    for (auto& c : Panel().LevelUpButtons) ids.insert(c->ID);
    return ids;
  }
  bool Current() {
    auto& c = framework::PanelManager::CurrentPanel();
    return c && c->Panel.Get() == &Panel();
  }
  // The offer as the level-up cue opens it, until its cards take presses.
  void Open() {
    // Goes through the panel queue rather than calling Appear directly. CanClick turns true only
    // at the end of the appearance routine, so the cards are in place when this returns.
    framework::PanelManager::RequestQueue(&Panel(), nullptr, SkillBar::kLevelUpPanelDuration);
    E().RunUntil([&] { return Panel().CanClick(); }, 300);
  }
  // Returns the full names of the design events that contain the fragment, in recorded order, so a
  // test can check both the wording and the number of events.
  std::vector<std::string> Events(const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& r : engine::platform::AnalyticsLog::Of(E()).RecordsOf("game_analytics", "design")) {
      std::string name = r.data.value("event", "");
      if (name.find(fragment) != std::string::npos) out.push_back(name);
    }
    return out;
  }
};

TEST(LevelUpDraw, WithAFreeSlotEveryCardButTheTopSkillsCanBeDrawn) {
  LevelUpLevel o;
  // Two skills are owned against three slots, so one slot stays free and unowned cards remain in
  // the draw. Arrow is at the top level and must drop out, while Boomerang at 2 must stay.
  o.Own(SkillType::Arrow, 5);
  o.Own(SkillType::Boomerang, 2);
  std::set<int> seen;
  // The draw is random, so a single one could miss Arrow by luck. Forty draws make its absence
  // meaningful, and more than five different IDs show that the trio is not fixed.
  for (int i = 0; i < 40; ++i) {
    o.Panel().SetActiveButtons();
    EXPECT_EQ(o.Panel().LevelUpButtons.size(), 3u);
    auto drawn = o.Drawn();
    EXPECT_EQ(drawn.size(), 3u) << "no repeats";
    seen.insert(drawn.begin(), drawn.end());
  }
  EXPECT_FALSE(seen.count(static_cast<int>(SkillType::Arrow)));
  EXPECT_TRUE(seen.count(static_cast<int>(SkillType::Boomerang)));
  EXPECT_GT(seen.size(), 5u);
}

TEST(LevelUpDraw, WithEverySlotTakenOnlySkillsBelowTheTopAndConsumablesCome) {
  LevelUpLevel o;
  // Three owned skills fill the three slots. Of these only Trap is below the top, which together
  // with the three consumables leaves four candidates for three places, so each draw is still
  // full.
  o.Own(SkillType::Arrow, 5);
  o.Own(SkillType::Boomerang, 5);
  o.Own(SkillType::Trap, 3);
  const std::set<int> allowed = {static_cast<int>(SkillType::Trap), static_cast<int>(SkillType::Coin),
                                 static_cast<int>(SkillType::Heal), static_cast<int>(SkillType::FireWall)};
  for (int i = 0; i < 20; ++i) {
    o.Panel().SetActiveButtons();
    for (int id : o.Drawn()) EXPECT_TRUE(allowed.count(id)) << id;
    EXPECT_EQ(o.Panel().LevelUpButtons.size(), 3u);
  }
}

TEST(LevelUpPick, APickThatReachesTheTopClosesAfterTheBounceAndCountsAMissedAppearance) {
  LevelUpLevel o;
  // Level 4 plus the pick makes 5, the top, so no further level can be offered and the card closes
  // at once.
  o.Own(SkillType::Arrow, 4);
  o.Open();
  ASSERT_TRUE(o.Current());
  LevelUpButton& card = o.Card(SkillType::Arrow);
  // Arrow may not be among the drawn cards, so it is activated by hand before the press.
  card.gameObject().SetActive(true);
  card.ClickFunc();
  EXPECT_EQ(o.level.Slots().GetSkill(card.ID)->Level(), 5);
  EXPECT_EQ(card.rewardChoiceSo->NotAppearedCount, 1) << "the check passed (0), then one more";
  EXPECT_FALSE(card.IsSecondClick);
  o.level.ui.RunRealSeconds(1.2f);
  EXPECT_FALSE(o.Current());
  EXPECT_EQ(o.E().timeScale(), 1);
}

TEST(LevelUpPick, AnOfferStillWaitingWhenTheLevelEndsIsPutAwayWithoutItsAnimation) {
  LevelUpLevel o;
  o.Own(SkillType::Arrow, 4);
  o.Open();
  LevelUpButton& card = o.Card(SkillType::Arrow);
  card.gameObject().SetActive(true);
  card.ClickFunc();
  o.level.ui.RunRealSeconds(1.2f);
  ASSERT_FALSE(o.Current());
  ASSERT_FALSE(o.Panel().gameObject().activeSelf());

  // Shown once before, the offer waits behind the pause popup when the level ends.
  o.level.ui.Click(kPauseButtonName);
  ASSERT_TRUE(framework::PanelManager::CurrentPanel());
  // The pause popup is the current panel, so this request has to stay in the queue, as the size
  // check confirms.
  framework::PanelManager::RequestQueue(&o.Panel(), nullptr, SkillBar::kLevelUpPanelDuration);
  ASSERT_EQ(framework::PanelManager::PanelQueue().size(), 1u);
  engine::log::Capture log;
  // Cleaning the queue closes a panel that is inactive, which takes the branch of Disappear that
  // starts no routine. The log capture begins just before, so it sees only what this close writes.
  framework::PanelManager::CleanPanelQueue(nullptr);
  o.E().Step();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "routine")) << "nothing to animate on a hidden offer";
  EXPECT_TRUE(framework::PanelManager::PanelQueue().empty());
  EXPECT_FALSE(o.Panel().gameObject().activeSelf());
  EXPECT_FALSE(o.Panel().CanClick());
}

TEST(LevelUpPick, TheSecondPhaseOffersOneMoreLevelWithARefusalThatFadesIn) {
  LevelUpLevel o;
  o.Open();
  LevelUpButton& card = *o.Panel().LevelUpButtons.front().Get();
  // The high count and the reward flag together bring the card to its second phase whichever card
  // was drawn first.
  card.rewardChoiceSo->NotAppearedCount = 9999;
  card.isRewarded = true;
  card.ClickFunc();
  EXPECT_FALSE(o.Panel().CanClick());
  LevelRewardOffer& offer = *card.RewardOffer();
  engine::GameObject& refusal = offer.NoThanksRewardButton->gameObject();
  EXPECT_TRUE(offer.gameObject().activeSelf());
  EXPECT_FALSE(refusal.activeSelf());
  // One second covers the 0.3 s slide to the centre but not the 2 s fade. The further 1.1 s brings
  // the total to 2.1 s, just past its end.
  o.level.ui.RunRealSeconds(1);
  EXPECT_TRUE(card.IsSecondClick);
  EXPECT_TRUE(o.Panel().CanClick());
  for (auto& other : o.Panel().LevelUpButtons)
    if (other.Get() != &card) EXPECT_NEAR(other->transform().localScale().x, 0, 1e-4);
  EXPECT_FALSE(refusal.activeSelf()) << "the refusal shows only after the 2 s fade";
  o.level.ui.RunRealSeconds(1.1f);
  EXPECT_TRUE(refusal.activeSelf());

  // The click goes through the input layer, so a step is needed before its effects can be checked.
  o.level.ui.In().ClickObject(refusal);
  o.E().Step();
  const std::string type = card.SkillTypeName();
  EXPECT_EQ(o.Events("-refused"), std::vector<std::string>{"rewarded-" + type + "-refused"});
  o.level.ui.RunRealSeconds(1);
  EXPECT_FALSE(o.Current());
  EXPECT_EQ(o.level.ThePlayer().SkillPoint(), 0);
}

TEST(LevelUpPick, ATicketPaysOneMoreLevelAndARefusalDuringThePaidCloseIsIgnored) {
  LevelUpLevel o;
  framework::TicketManager::SetTicketCount(1);
  o.Open();
  LevelUpButton& card = o.Card(SkillType::Arrow);
  // The arrow card drawn for sure: the first shown card takes its place in the test.
  if (!card.gameObject().activeSelf()) {
    card.gameObject().SetActive(true);
    // Closing and the second phase both walk LevelUpButtons, so the card has to stand in that list
    // and not merely be active.
    o.Panel().LevelUpButtons.front() = &card;
    card.Appear(nullptr, 0, engine::Ease::Linear);
  }
  card.rewardChoiceSo->NotAppearedCount = 9999;
  card.isRewarded = true;
  card.ClickFunc();
  // Waits past the 2 s fade, not just the slide, so that the refusal button is already showing
  // when it is clicked during the paid close.
  o.level.ui.RunRealSeconds(2.2f);
  ASSERT_TRUE(card.IsSecondClick);
  card.ClickFunc();  // the second press: the ticket
  EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
  EXPECT_EQ(o.Events("-claimed"), std::vector<std::string>{"ticket-Arrow-claimed"});
  o.level.ui.In().ClickObject(card.RewardOffer()->NoThanksRewardButton->gameObject());
  o.E().Step();
  EXPECT_TRUE(o.Events("-refused").empty());
  o.level.ui.RunRealSeconds(1);
  EXPECT_FALSE(o.Current());
  EXPECT_EQ(o.level.Slots().GetSkill(card.ID)->Level(), 2) << "the pick and the paid level";
}

TEST(LevelUpPick, AVideoThatIsNotReadyLeavesTheCardPressableInItsSecondPhase) {
  // With no video available the second press cannot be paid, so the failure must be logged and the
  // offer must stay open for another press.
  LevelUpLevel o(true);
  o.Open();
  LevelUpButton& card = *o.Panel().LevelUpButtons.front().Get();
  card.rewardChoiceSo->NotAppearedCount = 9999;
  card.isRewarded = true;
  card.ClickFunc();
  o.level.ui.RunRealSeconds(1);
  ASSERT_TRUE(card.IsSecondClick);
  card.ClickFunc();
  const std::string type = card.SkillTypeName();
  EXPECT_EQ(o.Events("rewarded-" + type + "-failed").size(), 1u);
  EXPECT_TRUE(o.Panel().CanClick());
  EXPECT_TRUE(card.IsSecondClick);
  EXPECT_TRUE(o.Current());
}

}  // namespace
}  // namespace battle_ui
