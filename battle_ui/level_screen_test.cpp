/*
 * Plays whole levels through the UiLevel fixture and checks the screen's start, taps, pause popup
 * and level end. A test starts the level, presses objects by name or calls the manager directly,
 * then lets real seconds or frames pass, because popups stop game time while their delays run on.
 * Results are read from static state such as LevelManager, PanelManager and the stored counters,
 * so values that should change by one are taken before the action. The last two tests kill a child
 * process in the middle of an action and restart the engine to see what the store kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/environment_objects.h"
#include "battle/patrol_movement.h"
#include "battle/spawn_timer.h"
#include "battle_ui/level_screen_links.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/panels/pause_panel.h"
#include "battle_ui/panels/success_ui.h"
#include "battle_ui/pause_button.h"
#include "battle_ui/stats_ui.h"
#include "battle_ui/tap_screen.h"
#include "battle_ui/testing/ui_level.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/chests/chest_reward_panel.h"

namespace battle_ui {
namespace {

using framework::LevelManager;
using testing::UiLevel;

// A level-end gem button that pays on every accepted press, as the real one does.
struct PayingGemButton : ButtonHandler, IGemEarnButton {
  int payments = 0;
  engine::Event<> clicked;
  engine::ui::ListenerId listener = 0;
  engine::Event<>& OnButtonClicked() override { return clicked; }
  bool IsRewarded() const override { return false; }
  void SetRewardTags(const std::string&, const std::string&) override {}
  engine::ui::Button* B() override { return ButtonHandler::B(); }
  // Counts the payment before raising clicked, so a subscriber that switches the button off finds
  // the press already paid. The id is kept so that OnDisable removes exactly this listener.
  void OnEnable() override { listener = B()->onClick.AddListener([this] { ++payments; clicked.Raise(); }); }
  void OnDisable() override { B()->onClick.RemoveListener(listener); }
};

// False also when no panel is open, so a test may ask at any moment.
bool Current(framework::IPanel* panel) {
  const auto& c = framework::PanelManager::CurrentPanel();
  return c && c->Panel.Get() == panel;
}

TEST(LevelScreenStart, WithoutATapTheLevelStartsAQuarterSecondOfRealTimeAfterTheScreen) {
  UiLevel level;
  int starts = 0;
  level.Screen().OnLevelStart().Subscribe([&] { ++starts; });
  // Until the start the game clock stands still, which is why the delay has to be counted in real
  // time.
  EXPECT_EQ(level.e->timeScale(), 0);
  EXPECT_FALSE(LevelManager::IsLevelPlaying);
  level.RunRealSeconds(0.1f);
  EXPECT_EQ(starts, 0);
  // Now 0.35 s in all, past the quarter second; the first wait of 0.1 s was short of it.
  level.RunRealSeconds(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(LevelManager::IsLevelPlaying);
  EXPECT_EQ(level.e->timeScale(), 1);
  EXPECT_FALSE(level.Object(kTapToStartName).activeSelf());
}

TEST(LevelScreenStart, ATapBeforeTheDelayStartsTheLevelOnce) {
  UiLevel level;
  int starts = 0;
  level.Screen().OnLevelStart().Subscribe([&] { ++starts; });
  level.Start();
  EXPECT_EQ(starts, 1);
  // Waits past the automatic start, which must not raise the event a second time after the tap.
  level.RunRealSeconds(0.5f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(level.Screen().levelText()->text(),
            "LEVEL " + std::to_string(framework::PlayerPrefKeys::CurrentLevel()));
}

TEST(TapInput, TapsTurnThePatrolOnlyWhileNoPopupShows) {
  UiLevel level;
  level.Start();
  battle::PatrolMovement& movement = *level.Patrol().patrolMovement;
  const auto start = movement.RotateTurnEnum();
  level.TapMiddle();
  EXPECT_NE(movement.RotateTurnEnum(), start);

  level.Click(kPauseButtonName);
  ASSERT_FALSE(TapScreen::CanTap());
  const auto paused = movement.RotateTurnEnum();
  // Calls the tap itself instead of clicking the screen, so the check does not depend on the popup
  // covering the tap area.
  TapScreen::Tap();
  EXPECT_EQ(movement.RotateTurnEnum(), paused);

  level.RunRealSeconds(0.2f);  // the pause popup has appeared
  level.Click(kPauseExitButtonName);
  EXPECT_TRUE(TapScreen::CanTap());
  // The turn is compared with the one held during the pause, so this proves that taps work again
  // after the exit.
  level.TapMiddle();
  EXPECT_NE(movement.RotateTurnEnum(), paused);
}

TEST(PausePopup, ThreeQuickPausesOpenOnceAndTheExitDropsTheRest) {
  UiLevel level;
  level.Start();
  PauseButton& pause = *level.Object(kPauseButtonName).GetComponent<PauseButton>();
  PausePanel& panel = *level.Screen().PausePanel();
  // Calls the handler directly with no frame between, so all three requests arrive before the
  // popup has appeared: one becomes the current panel and two wait in the queue.
  for (int i = 0; i < 3; ++i) pause.ClickFunc();
  EXPECT_TRUE(Current(&panel));
  EXPECT_EQ(framework::PanelManager::PanelQueue().size(), 2u);
  EXPECT_EQ(level.e->timeScale(), 0);

  level.RunRealSeconds(0.2f);
  level.Click(kPauseExitButtonName);
  // Gives a waiting panel frames in which it could open; the checks below then show that the exit
  // emptied the queue too.
  level.e->RunFrames(3);
  EXPECT_FALSE(framework::PanelManager::CurrentPanel());
  EXPECT_TRUE(framework::PanelManager::PanelQueue().empty());
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(level.e->timeScale(), 1);
  EXPECT_TRUE(LevelManager::IsLevelPlaying);
}

TEST(PausePopup, YesTwiceReportsTwiceAndLeavesOnce) {
  UiLevel level;
  level.Start();
  // Counts the quit records and ignores the banner, which plays no part here.
  struct QuitCounter final : ILevelScreenServices {
    int quits = 0;
    void LogLevelQuitFailEvent(const std::string&) override { ++quits; }
    void SetBannerShown(bool) override {}
  } services;
  // Connected after the fixture has its engine, since a fresh engine starts unconnected.
  ILevelScreenServices::Connect(&services);
  level.Click(kPauseButtonName);
  level.RunRealSeconds(0.2f);
  PausePanel& panel = *level.Screen().PausePanel();
  panel.SubMainMenuOpen();
  panel.SubMainMenuYes();
  panel.SubMainMenuYes();
  // Each Yes sends its record, but only the first starts a load, so the load count ends at 2 and
  // not 3.
  EXPECT_EQ(services.quits, 2);
  EXPECT_TRUE(level.Screen().isTyringLoadScene());
  level.e->RunFrames(20);
  EXPECT_EQ(level.loads, 2);  // the first load and one reload
}

TEST(LevelEnd, SuccessOpensItsPanelTwoRealSecondsLaterAndAdvancesTheStoredLevel) {
  UiLevel level;
  level.Start();
  // Two separate stores hold the level, the saver and the player prefs counter, and the win must
  // raise both by one.
  const int stored = framework::CurrentLevelSaver::Load();
  const int counter = framework::PlayerPrefKeys::CurrentLevel();
  StatsUI::SetKillCount(42);
  level.Manager().SuccessGame(2);
  level.Manager().SuccessGame(2);  // replays the win, opens nothing more
  // Stops just short of the two seconds; the 0.2 s that follows brings the total to 2.1 s and the
  // panel must be there.
  level.RunRealSeconds(1.9f);
  EXPECT_FALSE(level.Screen().successPanel()->gameObject().activeSelf());
  level.RunRealSeconds(0.2f);
  SuccessUI& panel = *level.Screen().successPanel();
  EXPECT_TRUE(Current(&panel));
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), stored + 1);
  EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), counter + 1);
  // The panel shows the kill count set before the win, as text.
  EXPECT_EQ(panel.deathCountText->text(), "42");
  EXPECT_EQ(level.Manager().Outcome(), LevelOutcome::Won);
  level.Manager().FailGame();  // too late: the level has ended
  EXPECT_EQ(level.Manager().Outcome(), LevelOutcome::Won);
}

// The fail panel comes a second after the failure; in that second nothing plays.
TEST(LevelEnd, PlayStaysStoppedUntilTheFailPanelOpens) {
  UiLevel level;
  level.Start();
  level.Click(kPauseButtonName);  // a popup is open when the level fails
  level.RunRealSeconds(0.2f);
  level.Manager().FailGame();
  // Both clocks are read right after the failure, so any play during the wait would show as a
  // difference.
  const float timer = battle::SpawnTimer::Timer;
  const double gameTime = level.e->time().time;
  // Half of the one-second delay; the later 0.6 s makes 1.1 s and passes it.
  level.RunRealSeconds(0.5f);
  EXPECT_EQ(level.e->timeScale(), 0);
  EXPECT_FALSE(LevelManager::IsLevelPlaying);
  EXPECT_EQ(level.e->time().time, gameTime);
  EXPECT_EQ(battle::SpawnTimer::Timer, timer);
  // The failure has also closed the pause popup, so nothing covers the field and only the stopped
  // time holds play back.
  EXPECT_FALSE(framework::PanelManager::CurrentPanel());
  level.RunRealSeconds(0.6f);
  EXPECT_TRUE(Current(level.Screen().failPanel()));
  EXPECT_EQ(level.e->timeScale(), 0);
  EXPECT_EQ(level.Manager().Outcome(), LevelOutcome::Lost);
}

TEST(LevelEnd, NoSuccessAfterTheDeathWasDecided) {
  UiLevel level;
  level.Start();
  battle::Player& player = level.ThePlayer();
  // Lives and health are emptied first, so that the single point of damage is what decides the
  // death.
  player.SetLifeCount(0);
  player.SetHealth(0);
  player.TakeDamage(1);  // the death without lives is decided now
  ASSERT_TRUE(player.HasDecidedDeath());
  level.Manager().SuccessGame(2);  // the last wave ran out during the collapse
  // Long enough for both the fail panel and the two-second success delay, so a success that
  // slipped through would have shown by now.
  level.RunRealSeconds(3.5f);
  EXPECT_EQ(level.Manager().Outcome(), LevelOutcome::Lost);
  EXPECT_TRUE(Current(level.Screen().failPanel()));
  EXPECT_FALSE(level.Screen().successPanel()->gameObject().activeSelf());
}

// Enemies still on the field may empty the health during the success delay: the win holds.
TEST(LevelEnd, ASuccessDeclaredIsNotUndoneByALaterDeath) {
  // With a life left a death would lead to the revive offer, without one to the collapse; a
  // declared win has to block both. Each pass builds its own level.
  for (int lives : {0, 1}) {
    SCOPED_TRACE(lives ? "a life left" : "no life left");
    UiLevel level;
    level.Start();
    const int stored = framework::CurrentLevelSaver::Load();
    level.Manager().SuccessGame(2);
    // A quarter of the way into the success delay: the win is declared but its panel is not open
    // yet.
    level.RunRealSeconds(0.5f);
    battle::Player& player = level.ThePlayer();
    player.SetLifeCount(lives);
    player.SetHealth(0);
    player.TakeDamage(1);
    EXPECT_FALSE(player.HasDecidedDeath());
    EXPECT_FALSE(player.IsDead()) << "no revive offer, no collapse";
    level.RunRealSeconds(3.5f);
    EXPECT_EQ(level.Manager().Outcome(), LevelOutcome::Won);
    EXPECT_TRUE(Current(level.Screen().successPanel()));
    EXPECT_FALSE(level.Screen().failPanel()->gameObject().activeSelf());
    EXPECT_EQ(framework::CurrentLevelSaver::Load(), stored + 1);
  }
}

// A second press while the next scene loads must not pay again.
TEST(LevelEnd, TheFirstAcceptedGemPressSwitchesTheButtonsOff) {
  PayingGemButton* gem = nullptr;
  // The callback puts the button into the fail panel as the scene is set up. It fills gem by
  // reference, so gem is declared before the level.
  UiLevel level([&gem](engine::Scene& scene) {
    for (auto& root : scene.roots())
      if (auto* fail = root->GetComponentInChildren<FailUI>(true)) {
        engine::GameObject& g = engine::ui::CreateUIObject(fail->gameObject(), "PayingGem");
        auto& rect = *g.GetComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({300, 120});
        rect.SetAnchoredPosition({0, -500});
        g.AddComponent<engine::ui::Image>();
        g.AddComponent<engine::ui::Button>();
        // Added after the Button, which its OnEnable reaches through B().
        gem = g.AddComponent<PayingGemButton>();
        // Listed with the panel's own buttons, so the panel hears its click and can switch it off.
        fail->buttons.emplace_back(gem);
      }
  });
  level.e->framesPerLoad = 30;  // a slow load, so the panel stays long enough to be pressed
  level.Start();
  level.Manager().FailGame();
  level.RunRealSeconds(2.5f);
  ASSERT_TRUE(Current(level.Screen().failPanel()));
  level.In().ClickObject(gem->gameObject());
  // Lets the first press be handled before the second one is made; otherwise the test would not
  // show that the button was off by then.
  level.e->Step();
  level.In().ClickObject(gem->gameObject());
  level.e->Step();
  EXPECT_EQ(gem->payments, 1);
  EXPECT_FALSE(gem->B()->interactable());
  // The accepted press has started the way out of the level, while the slow load keeps the panel
  // on screen.
  EXPECT_TRUE(level.Screen().isTyringLoadScene());
}

TEST(LevelEnd, TheSuccessPanelsGemButtonOpensTheLevelEndChests) {
  UiLevel level;
  level.Start();
  level.Manager().SuccessGame(2);
  level.RunRealSeconds(3.5f);
  ASSERT_TRUE(Current(level.Screen().successPanel()));
  ASSERT_TRUE(level.Screen().ChestRewardPanel());
  // The chests exist from the start but stay hidden until the gem button is pressed.
  EXPECT_FALSE(level.Screen().ChestRewardPanel()->gameObject().activeSelf());
  level.Click(kSuccessGemName);
  level.e->RunFrames(20);
  EXPECT_TRUE(level.Screen().ChestRewardPanel()->gameObject().activeInHierarchy());
  EXPECT_FALSE(level.Screen().isTyringLoadScene()) << "the chests lead out of the level";
  // Still only the first load: the press opened the chests and did not leave the scene.
  EXPECT_EQ(level.loads, 1);
}

// A program killed inside a level-end action (the writes so far in the store, the rest not yet)
// finds, when it starts again, the action whole or not at all: here never half.
TEST(LevelEnd, AWinKilledBetweenItsCountersRaisesNoneOfThem) {
  UiLevel level;
  framework::PlayerPrefKeys::SetReachedLevel(3);
  framework::PlayerPrefKeys::SetCurrentLevel(3);  // playing the reached level: the win raises both
  framework::CurrentLevelSaver::Save(3);
  level.Start();
  // The win runs in a child process, so the kill ends that child and the test goes on here.
  const int status = engine::test::RunInKilledChild([&] {
    // Logged right before the current level is written, after the reached level was.
    engine::test::KillAtLogLine("-----> CurrentLevel Set");
    level.Manager().SuccessGame(2);
    level.RunRealSeconds(3.5f);
    // Reached only if the log line never came. The child then ends with code 4, KilledOutright is
    // false and the assertion prints the status.
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << status;
  // Starts the engine again on the store the child left behind; this process never ran the win
  // itself.
  level.e.Restart();
  EXPECT_EQ(framework::PlayerPrefKeys::ReachedLevel(), 3);
  EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), 3);
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 3);
}

TEST(LevelEnd, AGemPressKilledBetweenItsTicketAndItsGemsTakesTheTicketBack) {
  UiLevel level;
  level.Start();
  level.Manager().SuccessGame(2);
  level.RunRealSeconds(3.5f);
  ASSERT_TRUE(Current(level.Screen().successPanel()));
  // One ticket lets the rewarded button pay at once without a video. It is set before the child
  // starts, so it belongs to the state that must come back.
  framework::TicketManager::SetTicketCount(1);
  const int gems = framework::GameEconomy::PlayerMoney();
  const int status = engine::test::RunInKilledChild([&] {
    engine::test::KillAtLogLine("addGem");  // the ticket is spent, the gems not yet added
    // The press spends the ticket first and adds the gems after it, and the kill falls between the
    // two.
    level.Click(kSuccessRwGemName);
    level.e->RunFrames(5);
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << status;
  level.e.Restart();
  // Reads the ticket count straight from the settings by its key, so it is the stored value that
  // is checked.
  EXPECT_EQ(level.e->settings().GetInt(framework::TicketManager::TicketCountKey), 1);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems);
}

}  // namespace
}  // namespace battle_ui
