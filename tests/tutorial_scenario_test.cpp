// The tutorial level from a fresh data folder: the first scene hands over to it, its guidance
// teaches turning, adding, merging and opening the chest with the checkpoints stored on the way, and a program
// killed mid-tutorial resumes at the step after its last checkpoint.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/dolly_manager.h"
#include "battle/equipped_weapon.h"
#include "battle/spawn_timer.h"
#include "battle/weapon_store_data_list.h"
#include "battle_ui/add_button.h"
#include "battle_ui/gem_earn_button.h"
#include "battle_ui/guidance/ftue_in_game_steps.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/income_button.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/panels/success_ui.h"
#include "battle_ui/pause_button.h"
#include "battle_ui/testing/ui_level.h"
#include "bots/chest_bot.h"
#include "bots/level_bot.h"
#include "bots/tutorial_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"
#include "services/testing/backend_harness.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"
#include "tests/support/hand_over.h"

namespace {

using shared_ui::FTUEManager;
using battle_ui::InGameUIManager;
using framework::FTUEType;
using framework::PlayerPrefKeys;

constexpr std::uint64_t kSeed = 17;

std::string Active(engine::Engine& e) { return e.activeScene() ? e.activeScene()->name() : ""; }

// The step of the in-battle track that is playing now (null: none).
shared_ui::FTUESequence* Playing() {
  FTUEManager* m = FTUEManager::Instance();
  shared_ui::FTUESequenceData* track = m ? m->GetFTUESequenceData(FTUEType::InGame) : nullptr;
  if (!track) return nullptr;
  for (auto& s : track->ftueSequences)
    if (s && s->gameObject().activeInHierarchy() && s->IsGuiding()) return s.Get();
  return nullptr;
}

template <class Step>
bool IsPlaying() {
  return dynamic_cast<Step*>(Playing()) != nullptr;
}

bool HandShown() {
  FTUEManager* m = FTUEManager::Instance();
  return m && m->ftueHand && m->ftueHand->gameObject().activeInHierarchy();
}

int Carts() { return static_cast<int>(battle::DollyManager::Instance()->DollyCount()); }

battle_ui::InGameUI& Screen() { return *InGameUIManager::Instance()->InGameUI(); }

// A person at the screen: the guidance first, the level bot for the rest, then the end
// panel and the level-end chests.
struct Player {
  engine::Engine& e;
  bots::LevelBot level{e, kSeed};
  bots::TutorialBot guide{e, kSeed};
  bots::ChestBot chests{e, kSeed};
  bool left = false;
  bool Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      InGameUIManager* m = InGameUIManager::Instance();
      if (m && m->Outcome() == battle_ui::LevelOutcome::Playing) {
        if (!guide.Act()) level.Act();
      } else if (m && !left) {
        left = level.LeaveThroughEndPanel();
      } else if (m) {
        chests.Act();
      }
      e.Step();
    }
    return done();
  }
};

bool TrackStoredAt(int index) { return PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame) == index; }

engine::EngineOptions At(const std::filesystem::path& folder) {
  engine::EngineOptions o;
  o.dataFolder = folder;
  o.seed = kSeed;
  return o;
}

int StoredBlueprints(engine::Engine& e) {
  int n = 0;
  auto list = e.assets().Load<battle::WeaponStoreDataList>("weapons/weapon_store_data_list");
  for (const auto& w : list->WeaponStoreDatas)
    if (w) n += framework::WeaponBlueprintSaver::Load(w->weaponName);
  return n;
}

void Boot(engine::Engine& e) {
  scenes::RegisterAll(e);
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(e));
  ASSERT_EQ(Active(e), scenes::kTutorialScene);
  ASSERT_TRUE(e.RunUntil([] { return InGameUIManager::Instance() && Playing(); }, 60));
}

TEST(TutorialScenario, AFreshPlayerIsTaughtToTurnAddAndMergeAndTheCheckpointsAreStored) {
  tests::BackendEnvironment offline;
  engine::test::TestEngine e(kSeed);
  Boot(*e);
  auto list = e->assets().Load<battle::WeaponStoreDataList>("weapons/weapon_store_data_list");
  EXPECT_EQ(battle::EquippedWeapon::EquipedWeaponData, list->WeaponInGameStatDataList[0]) << "the tutorial's weapon";

  // Turning: the game slows to a stop and waits for the turn, however long it takes.
  ASSERT_TRUE(IsPlaying<battle_ui::FTUESequenceTapToTurn>());
  ASSERT_TRUE(e->RunUntil(HandShown, 60 * 10));
  EXPECT_EQ(e->timeScale(), 0);
  EXPECT_EQ(FTUEManager::Instance()->ftueText->text(), "CHANGE YOUR DIRECTION");
  EXPECT_FALSE(Screen().PauseButton()->gameObject().activeSelf());
  EXPECT_EQ(Screen().IncomeButton()->CurrentPrice(), 4000);
  e->RunFrames(120);
  EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceTapToTurn>());
  EXPECT_EQ(e->timeScale(), 0);
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 0);
  engine::ui::Input::Of(*e).Click({e->screenWidth / 2.f, e->screenHeight / 2.f});
  e->RunFrames(2);
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 1) << "turning is a checkpoint";
  EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceClickAddButton>());
  e->RunFrames(70);
  EXPECT_FLOAT_EQ(e->timeScale(), 1) << "eased back within a second of real time";

  // Adding: the step ends only with four carts, and the wave timer stays paused.
  Player player{*e};
  ASSERT_TRUE(player.Until([] { return Carts() == 2; }, 60 * 120));
  EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceClickAddButton>()) << "one fellow is not enough";
  ASSERT_TRUE(player.Until([] { return IsPlaying<battle_ui::FTUESequenceClickMergeButton>(); }, 60 * 180));
  EXPECT_EQ(Carts(), 4);
  EXPECT_FALSE(battle::SpawnTimer::Counting);
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 1) << "adding is no checkpoint";

  // Merging: the add button is held off while the hand is on the merge button.
  ASSERT_TRUE(player.Until(HandShown, 60 * 180));
  framework::GameEconomy::SetInGameMoney(100000);
  e->RunFrames(2);
  EXPECT_FALSE(Screen().AddButton()->B()->IsInteractable()) << "even with the coins for it";
  ASSERT_TRUE(player.Until([] { return PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame) == 3; }, 60 * 60));
  EXPECT_TRUE(battle::SpawnTimer::Counting) << "the merge restarts the wave timer";
  EXPECT_TRUE(Screen().AddButton()->B()->IsInteractable());
  EXPECT_FALSE(HandShown());

  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::InGame)) << "the chest is still to come";

  // The level goes on to its end; the track ends when a level-end chest starts opening.
  ASSERT_TRUE(player.Until([] { return InGameUIManager::Instance()->Outcome() != battle_ui::LevelOutcome::Playing; },
                           60 * 300));
  EXPECT_EQ(InGameUIManager::Instance()->Outcome(), battle_ui::LevelOutcome::Won);
  EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceOpenChest>());
  ASSERT_TRUE(player.Until([] { return TrackStoredAt(4); }, 60 * 60));
  EXPECT_GT(shared_ui::ChestSequenceManager::Instance()->OpenedChestCount, 0);
  EXPECT_TRUE(FTUEManager::IsFTUEOver(FTUEType::InGame));
}

TEST(TutorialScenario, AProgramKilledMidTutorialResumesAfterItsLastCheckpoint) {
  tests::BackendEnvironment offline;
  engine::test::TempFolder folder;
  const int status = engine::test::RunInKilledChild([&] {
    // The program, killed outright once the turn is stored and a fellow bought.
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::Engine e(At(folder.path()));
    scenes::RegisterAll(e);
    if (!tests::OpenFirstSceneAndHandOver(e) || Active(e) != scenes::kTutorialScene) _exit(2);
    Player player{e};
    if (!player.Until([] { return battle::DollyManager::Instance() && Carts() >= 2; }, 60 * 240)) _exit(3);
    engine::test::KillNow();
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);

  {
    engine::Engine e(At(folder.path()));
    Boot(e);
    EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 1);
    EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceClickAddButton>()) << "resumed at adding, not turning";
    EXPECT_TRUE(Screen().PauseButton()->gameObject().activeSelf()) << "the turning step did not run again";
    Player player{e};
    ASSERT_TRUE(player.Until([] { return TrackStoredAt(4); }, 60 * 600));
    EXPECT_TRUE(FTUEManager::IsFTUEOver(FTUEType::InGame));
  }
  // Over: the next start goes on to the menu.
  engine::Engine e(At(folder.path()));
  scenes::RegisterAll(e);
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(e));
  EXPECT_EQ(Active(e), scenes::kMainMenuScene);
}

// The tutorial's reward and the record that it was paid are one write: a program killed after
// the win, the end panel's gems and the first chest's cards, but before the chest step's
// checkpoint, starts again with none of them and replays the tutorial, which then pays once.
TEST(TutorialScenario, AKillBeforeTheRewardIsRecordedKeepsNothingAndTheReplayPaysOnce) {
  tests::BackendEnvironment offline;
  engine::test::TempFolder folder;
  const int status = engine::test::RunInKilledChild([&] {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::Engine e(At(folder.path()));
    scenes::RegisterAll(e);
    if (!tests::OpenFirstSceneAndHandOver(e) || Active(e) != scenes::kTutorialScene) _exit(2);
    // Logged once the first chest's opening has started (its cards credited), right before the
    // step stores its checkpoint.
    engine::test::KillAtLogLine("FTUE FINISHED");
    Player player{e};
    player.Until([] { return false; }, 60 * 900);
    _exit(3);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);

  int paid = 0;
  {
    engine::Engine e(At(folder.path()));
    EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 3) << "the merge's checkpoint";
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 0);
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);
    EXPECT_EQ(framework::CurrentLevelSaver::Load(), 0);
    EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 0);
    EXPECT_EQ(StoredBlueprints(e), 0);
    EXPECT_EQ(e.settings().GetInt(FTUEManager::FinishedKey(FTUEType::InGame)), 0);

    Boot(e);
    EXPECT_TRUE(IsPlaying<battle_ui::FTUESequenceOpenChest>()) << "the tutorial replays from its chest step";
    Player player{e};
    ASSERT_TRUE(player.Until([] { return TrackStoredAt(4); }, 60 * 600));
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
    EXPECT_EQ(framework::CurrentLevelSaver::Load(), 1);
    battle_ui::SuccessUI* panel = Screen().successPanel();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* pressed = battle_ui::testing::FindDeep(panel->gameObject(), battle_ui::kSuccessGemName);
    ASSERT_NE(pressed, nullptr) << "the free gem button (no ticket is held)";
    auto* gems = pressed->GetComponent<battle_ui::GemEarnButton>();
    ASSERT_NE(gems, nullptr);
    EXPECT_GT(gems->gemCount, 0);
    EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems->gemCount) << "the end panel's gems once";
    paid = gems->gemCount;
    EXPECT_GT(StoredBlueprints(e), 0);
    EXPECT_EQ(e.settings().GetInt(FTUEManager::FinishedKey(FTUEType::InGame)), 1);
  }
  // Recorded: the next start goes on to the menu.
  engine::Engine e(At(folder.path()));
  scenes::RegisterAll(e);
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(e));
  EXPECT_EQ(Active(e), scenes::kMainMenuScene);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), paid);
}

}  // namespace
