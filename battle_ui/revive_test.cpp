// The revive offer: by ticket, by video, refused and expired; the countdown running on while
// its video shows; a video that ends after the level was lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "battle/player.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/revive_ui.h"
#include "battle_ui/testing/offer_level.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {
namespace {

using engine::platform::AdOutcome;
using testing::FindDeep;
using testing::OfferLevel;

// A started level with shortcuts to the revive popup and the player. Passing false for fill gives
// a level whose network has no video ready.
struct ReviveLevel : OfferLevel {
  explicit ReviveLevel(bool fill = true) : OfferLevel(fill) { level.Start(); }
  ReviveUI& Panel() { return *FindDeep(*level.uiRoot, "RevivePanel")->GetComponent<ReviveUI>(); }
  battle::Player& ThePlayer() { return level.ThePlayer(); }
  // Compares the panel itself, so another popup in front, or none, counts as false.
  bool Current() {
    auto& c = framework::PanelManager::CurrentPanel();
    return c && c->Panel.Get() == &Panel();
  }
  // A death with a life left; then the slow-down and the popup's appear.
  void Die() {
    // The remaining life is what makes this death lead to the offer; with health already at 0, a
    // hit of 1 is enough.
    ThePlayer().SetLifeCount(1);
    ThePlayer().SetHealth(0);
    ThePlayer().TakeDamage(1);
  }
  void DieAndWaitForTheOffer() {
    Die();
    // Being current is not enough, since the popup is already current while it pops in and does
    // not take presses yet. The limit of 200 ends the wait if the offer never comes.
    E().RunUntil([&] { return Current() && Panel().CanClick(); }, 200);
  }
  // Keeps the order of sending, so a test can compare the whole sequence, and a doubled or stray
  // revive event fails it.
  std::vector<std::string> ReviveEvents() {
    std::vector<std::string> out;
    for (auto& e : Events())
      if (e.find("revive") != std::string::npos) out.push_back(e);
    return out;
  }
};

enum class Answer { Ticket, Video, Refuse, Expire };

struct ReviveCase {
  const char* name;
  Answer answer;
  bool revived;
  std::vector<std::string> events;
};

// A video reports twice, at the press and at the reward; a ticket reports once, and a refused or
// expired offer not at all.
const ReviveCase kCases[] = {
    {"ticket", Answer::Ticket, true, {"ticket-revive-claimed"}},
    {"video", Answer::Video, true, {"clicked_rw_rewarded-revive-claimed", "rewarded-revive-claimed"}},
    {"refused", Answer::Refuse, false, {}},
    {"expired", Answer::Expire, false, {}},
};

TEST(ReviveOffer, EachAnswerRevivesOrLosesTheLevelOnce) {
  for (const ReviveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ReviveLevel o;
    // Only the ticket case owns a ticket, so the same button spends it there and shows a video in
    // the video case.
    framework::TicketManager::SetTicketCount(c.answer == Answer::Ticket ? 1 : 0);
    o.DieAndWaitForTheOffer();
    ASSERT_TRUE(o.Current());
    // Game time stands still under the offer, which is why the waits in these tests are given in
    // real seconds.
    EXPECT_EQ(o.E().timeScale(), 0);
    EXPECT_EQ(o.Panel().countDownText->text(), "5");
    if (c.answer == Answer::Ticket || c.answer == Answer::Video) o.level.Click(kReviveButtonName);
    if (c.answer == Answer::Refuse) o.level.Click(kReviveRefuseName);
    // The expired case presses nothing: this wait itself lets the countdown from 5 run out.
    o.E().RunUntil([&] { return !o.Current(); }, 900);
    o.level.RunRealSeconds(2.5f);
    EXPECT_EQ(o.ReviveEvents(), c.events);
    if (c.revived) {
      EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Playing);
      EXPECT_EQ(o.E().timeScale(), 1);
      EXPECT_FALSE(o.ThePlayer().IsDead());
      // The revive uses up the one life, 1 to 0; in the lost branch below it stays at 1.
      EXPECT_EQ(o.ThePlayer().LifeCount(), 0);
      // The revive health is a percent capped at full health: 52 gives 52 points, and a value of
      // 120 would give 100.
      EXPECT_NEAR(o.ThePlayer().Health(), std::min(100.f, battle_ui::RemoteValues::ReviveHealth()), 1e-3);
      EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
    } else {
      EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost);
      EXPECT_EQ(o.ThePlayer().LifeCount(), 1);
      auto& current = framework::PanelManager::CurrentPanel();
      EXPECT_TRUE(current && current->Panel.Get() == o.level.Screen().failPanel());
    }
  }
}

TEST(ReviveOffer, TheCountdownFailsOnlyOnceItHasPassedZeroAndIgnoresEarlyPresses) {
  ReviveLevel o;
  framework::TicketManager::SetTicketCount(1);
  o.Die();
  o.level.RunRealSeconds(1.2f);  // slowed down, the popup pops in
  ASSERT_TRUE(o.Current());
  ASSERT_FALSE(o.Panel().CanClick());
  // Called directly, past the button, to test the method's own check; the ticket still there shows
  // that nothing was claimed.
  o.Panel().CheckForReviveClick();  // during the appear: nothing
  EXPECT_EQ(framework::TicketManager::TicketCount(), 1);
  o.E().RunUntil([&] { return o.Panel().CanClick(); }, 60);
  // Counting from 5, these 4.99 seconds leave about 0.01, so the level is still on. The next 0.1
  // takes the timer to about -0.09, where the text reads 0 and the level is lost.
  o.level.RunRealSeconds(4.99f);
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Playing);
  o.level.RunRealSeconds(0.1f);
  EXPECT_EQ(o.Panel().countDownText->text(), "0");
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost);
}

TEST(ReviveOffer, TheCountdownRunsOnWhileItsVideoShowsAndAVideoThatEndsAfterItRevivesNothing) {
  ReviveLevel o;
  o.Network().videoSeconds = 8;  // longer than the whole countdown
  o.DieAndWaitForTheOffer();
  o.level.RunRealSeconds(1);
  o.level.Click(kReviveButtonName);
  ASSERT_TRUE(o.Panel().VideoInFlight());
  // The waits below are measured from this value, so they do not depend on how long the popup took
  // to appear.
  const float left = o.Panel().timer;
  o.level.RunRealSeconds(1);
  EXPECT_NEAR(o.Panel().timer, left - 1, 0.05f) << "the countdown goes on under the video";
  // One second of the remaining time has already passed. With 4 left at the press, this runs 3.2
  // more, 4.2 in total: just past zero, yet well inside the 8-second video.
  o.level.RunRealSeconds(left - 1 + 0.2f);
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost) << "the countdown ran out while the video showed";
  // Only now does the video end, with the level already lost; the checks below show that its
  // reward is reported but changes neither the outcome nor the life count.
  o.E().RunUntil([&] { return !o.Panel().VideoInFlight(); }, 600);
  o.level.RunRealSeconds(1);
  EXPECT_TRUE(o.Sent("rewarded-revive-claimed")) << "the video paid";
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost);
  EXPECT_TRUE(o.ThePlayer().IsDead());
  EXPECT_EQ(o.ThePlayer().LifeCount(), 1);
}

TEST(ReviveOffer, AVideoThatEndsAfterTheRefusalRevivesNothing) {
  ReviveLevel o;
  o.Network().videoSeconds = 4;
  o.DieAndWaitForTheOffer();
  o.level.Click(kReviveButtonName);
  ASSERT_TRUE(o.Panel().VideoInFlight());
  // Refuses the offer while the video is still running; the 6 seconds that follow outlast its 4,
  // so the late reward does arrive within the test.
  o.Panel().Exit();
  o.level.RunRealSeconds(6);
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost);
  EXPECT_TRUE(o.ThePlayer().IsDead());
  EXPECT_EQ(o.ThePlayer().LifeCount(), 1);
}

TEST(ReviveOffer, WithNoVideoReadyTheOfferStaysAndKeepsCounting) {
  ReviveLevel o(false);
  o.DieAndWaitForTheOffer();
  o.level.Click(kReviveButtonName);
  EXPECT_FALSE(o.Panel().VideoInFlight());
  EXPECT_TRUE(o.Current());
  // The press is reported even with no video to show, and the failure comes after it.
  EXPECT_EQ(o.ReviveEvents(),
            (std::vector<std::string>{"clicked_rw_rewarded-revive-claimed", "rewarded-revive-failed"}));
  // Longer than the whole countdown, so the loss shows that the failed press did not stop it.
  o.level.RunRealSeconds(5.5f);
  EXPECT_EQ(o.level.Manager().Outcome(), LevelOutcome::Lost);
}

// The simulated network's outcome setting, for one test, as a person running the program sets it.
class AdsOutcomeSetting {
 public:
  // The old value is copied into a string, because setenv may invalidate the pointer getenv
  // returned. A variable that was not set leaves saved_ empty, which differs from one set to an
  // empty text.
  explicit AdsOutcomeSetting(const char* value) {
    if (const char* old = std::getenv(kName)) saved_ = old;
    ::setenv(kName, value, 1);
  }
  // Runs on leaving the scope, also when a failed ASSERT returns early, so the next test finds the
  // environment as it was. A variable that was not set before is removed again.
  ~AdsOutcomeSetting() {
    if (saved_)
      ::setenv(kName, saved_->c_str(), 1);
    else
      ::unsetenv(kName);
  }

 private:
  static constexpr const char* kName = engine::platform::AdNetwork::kOutcomeSetting;
  std::optional<std::string> saved_;
};

TEST(ReviveOffer, TheNetworksOutcomeSettingDecidesWhetherTheVideoRevives) {
  struct Case {
    const char* outcome;
    bool revived;
    const char* result;
  };
  for (const Case& c : {Case{"reward", true, "rewarded-revive-claimed"}, Case{"close", false, "rewarded-revive-failed"},
                        Case{"fail", false, "rewarded-revive-failed"}}) {
    SCOPED_TRACE(c.outcome);
    // Declared before the level, so the setting is in place when the network is created and is
    // restored only after the level is destroyed.
    AdsOutcomeSetting setting(c.outcome);
    ReviveLevel o;
    o.DieAndWaitForTheOffer();
    o.level.Click(kReviveButtonName);
    o.E().RunUntil([&] { return !o.Panel().VideoInFlight(); }, 600);
    o.level.RunRealSeconds(1);
    EXPECT_EQ(o.ReviveEvents(), (std::vector<std::string>{"clicked_rw_rewarded-revive-claimed", c.result}));
    EXPECT_EQ(!o.ThePlayer().IsDead(), c.revived);
    EXPECT_EQ(o.Current(), !c.revived) << "a failed video leaves the offer open";
  }
}

}  // namespace
}  // namespace battle_ui
