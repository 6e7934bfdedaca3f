/*
 * Tests the guidance runner, its steps, the hand and the spotlight inside a test engine. Most
 * cases build a GuidanceScene, let its initializer start a track, and end steps by calling
 * StopSequence directly, as a step does once the player has acted. Restarting the engine between
 * scenes checks what is carried over by stored progress alone. The last two tests build their own
 * small scenes without a runner.
 */
#include "shared_ui/guidance/ftue_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/equipped_weapon.h"
#include "battle/weapon_in_game_stat_data.h"
#include "engine/anim/material.h"
#include "engine/core/test_support.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/saving/player_pref_keys.h"
#include "shared_ui/guidance/ftue_focus.h"
#include "shared_ui/guidance/ftue_initializer.h"
#include "shared_ui/guidance/ftue_sequence.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace shared_ui {
namespace {

using framework::FTUEType;
using framework::PlayerPrefKeys;

// One guidance scene: a runner with a track of steps (true: checkpoint), the shared hand,
// caption and arrow, and the initializer that starts the track.
struct GuidanceScene {
  FTUEManager* manager = nullptr;
  std::vector<FTUESequence*> steps;
  engine::GameObject* hand = nullptr;
  engine::GameObject* caption = nullptr;
  engine::GameObject* arrow = nullptr;

  GuidanceScene(engine::Engine& e, const std::vector<bool>& checkpoints, FTUEType track = FTUEType::InGame,
                FTUEType initializerTrack = FTUEType::InGame) {
    // Fields such as ftueType are assigned after AddComponent, so these scenes rely on Awake
    // running once this builder has returned.
    e.Instantiate(
        [&](engine::GameObject& root) {
          manager = root.AddComponent<FTUEManager>();
          auto data = std::make_shared<FTUESequenceData>();
          data->ftueType = track;
          for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            auto* step = root.CreateChild("Step" + std::to_string(i)).AddComponent<ExampleFTUESequence>();
            step->isCheckpoint = checkpoints[i];
            data->ftueSequences.push_back(step);
            steps.push_back(step);
          }
          manager->FTUESequenceDataList = {data};
          hand = &engine::ui::CreateUIObject(root, "Hand");
          manager->ftueHand = hand->AddComponent<HandCursor>();
          caption = &engine::ui::CreateUIObject(root, "Caption");
          manager->ftueText = caption->AddComponent<engine::ui::Text>();
          arrow = &root.CreateChild("Arrow");
          manager->ftueArrow = arrow;
          root.CreateChild("Initializer").AddComponent<FTUEInitializer>()->ftueType = initializerTrack;
        },
        nullptr, "Guidance");
  }
  // Index of the first step that is active and not yet stopped, or -1. Both conditions are needed:
  // a step that never ran also reports isConditionOver as false, and only its inactive object
  // rules it out.
  int Playing() const {
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i]->gameObject().activeSelf() && !steps[i]->isConditionOver()) return static_cast<int>(i);
    return -1;
  }
  bool NoneActive() const {
    for (auto* s : steps)
      if (s->gameObject().activeSelf()) return false;
    return true;
  }
};

// Steps A, B and C, where only B is no checkpoint. Stopping A stores 1; stopping B leaves 1 stored
// while the run index becomes 2.
TEST(Guidance, ProgressIsStoredOnlyAtCheckpointsAndARestartResumesAfterTheLast) {
  engine::test::TestEngine e;
  {
    // The block ends this scene's raw pointers before the restart, so nothing below can use them
    // by mistake.
    GuidanceScene g(*e, {true, false, true});
    e->Step();
    EXPECT_EQ(g.Playing(), 0);
    EXPECT_FALSE(g.steps[1]->gameObject().activeSelf());
    g.steps[0]->StopSequence();
    EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 1);
    EXPECT_EQ(g.Playing(), 1);
    e->Step();
    g.steps[1]->StopSequence();
    EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 1) << "B is no checkpoint";
    EXPECT_EQ(g.Playing(), 2);
    EXPECT_EQ(g.manager->CurrentFTUEIndex(), 2);
  }

  e.Restart();  // the game restarts during C
  GuidanceScene again(*e, {true, false, true});
  e->Step();
  // The new runner starts with isInit and so takes the stored 1, not the run index 2 reached
  // before the restart.
  EXPECT_EQ(again.Playing(), 1) << "B is played again";
  again.steps[1]->StopSequence();
  e->Step();
  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::InGame));
  again.steps[2]->StopSequence();
  // C has index 2 and is a checkpoint, so 3 is stored, which is past the last index of the track.
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 3);
  EXPECT_TRUE(FTUEManager::IsFTUEOver(FTUEType::InGame));
  EXPECT_TRUE(again.NoneActive());
  EXPECT_TRUE(again.manager->IsFTUECompleted());
}

// Covers both ways IsFTUEOver answers: from the stored index where the scene holds the track, and
// from the finished flag where it does not.
TEST(Guidance, AFinishedTrackIsOverForScenesThatDoNotHoldIt) {
  engine::test::TestEngine e;
  // Fresh install, first scene (no runner at all): neither track is over.
  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::InGame));
  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::MainMenu));
  {
    GuidanceScene tutorial(*e, {true, true});
    e->Step();
    tutorial.steps[0]->StopSequence();
    // Index 1 of two steps is the last and a checkpoint, so this stop stores 2 and sets the
    // finished flag.
    tutorial.steps[1]->StopSequence();
  }
  e.Restart();
  EXPECT_TRUE(FTUEManager::IsFTUEOver(FTUEType::InGame)) << "asked from a scene without the track";
  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::MainMenu));

  // A menu scene holding only the main-menu track answers for the in-battle one too.
  GuidanceScene menu(*e, {true}, FTUEType::MainMenu, FTUEType::MainMenu);
  // This runner finds no in-battle data, so the question falls through to the flag written before
  // the restart.
  EXPECT_TRUE(FTUEManager::IsFTUEOver(FTUEType::InGame));
  // The menu runner does hold this track; its single step has not been stopped, so the stored
  // index is not past 0.
  EXPECT_FALSE(FTUEManager::IsFTUEOver(FTUEType::MainMenu));
}

// Checks the boundary for three steps: a stored 2 plays the last step, a stored 3 is over.
TEST(Guidance, OverIsAStoredIndexPastTheLastStep) {
  engine::test::TestEngine e;
  for (int stored : {2, 3}) {
    SCOPED_TRACE(stored);
    e.Restart();
    PlayerPrefKeys::SetCurrentFTUESequence(FTUEType::InGame, stored);
    // The capture has to exist before the scene, because the message is logged while the scene is
    // being built.
    engine::log::Capture capture;
    GuidanceScene g(*e, {true, false, true});
    EXPECT_EQ(FTUEManager::IsFTUEOver(FTUEType::InGame), stored == 3);
    EXPECT_EQ(capture.Contains("FTUE OVER"), stored == 3);
  }
}

// The stored 9 is far beyond the last index 2, so Initialize goes straight to FinishFtue and no
// step is played.
TEST(Guidance, AnOverTrackHidesEveryStepTheHandTheCaptionAndTheArrow) {
  engine::test::TestEngine e;
  PlayerPrefKeys::SetCurrentFTUESequence(FTUEType::InGame, 9);
  engine::log::Capture capture;
  GuidanceScene g(*e, {true, true, true});
  e->Step();
  EXPECT_TRUE(g.NoneActive());
  EXPECT_FALSE(g.hand->activeSelf());
  EXPECT_FALSE(g.caption->activeSelf());
  EXPECT_FALSE(g.arrow->activeSelf());
  // HideHand resets the scale as well as hiding the hand.
  EXPECT_EQ(g.hand->transform().localScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(capture.Contains("FTUE OVER"));
}

// Initialize returns before LoadSequence, which is what deactivates steps. The step may therefore
// still be active, so the test asks whether its routine runs.
TEST(Guidance, AnInitializerWithoutItsTrackWarnsAndPlaysNothing) {
  engine::test::TestEngine e;
  engine::log::Capture capture;
  GuidanceScene g(*e, {true}, FTUEType::InGame, FTUEType::MainMenu);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "There is no FTUE Data for MainMenu FTUE."));
  EXPECT_FALSE(g.steps[0]->IsGuiding());
}

// No runner is added here, so the weapon can only come from SetProperties. The hand needs no
// camera because its target counts as an interface one by default.
TEST(Guidance, TheTutorialLevelIsPlayedWithTheTutorialWeaponAndTheHandFollowsItsTarget) {
  engine::test::TestEngine e;
  auto weapon = std::make_shared<battle::WeaponInGameStatData>();
  engine::GameObject* target = nullptr;
  HandCursor* hand = nullptr;
  e->Instantiate(
      [&](engine::GameObject& root) {
        root.AddComponent<FTUEInGameInitializer>()->weaponInGameStatData = weapon;
        hand = engine::ui::CreateUIObject(root, "Hand").AddComponent<HandCursor>();
        target = &engine::ui::CreateUIObject(root, "Button");
      },
      nullptr, "Tutorial");
  EXPECT_EQ(battle::EquippedWeapon::EquipedWeaponData, weapon);
  target->transform().SetPosition({320, 640, 0});
  hand->SetTargetTf(target);
  // The hand copies the position in Update, so a frame has to pass after the target is set.
  e->Step();
  EXPECT_EQ(hand->transform().position(), engine::Vector3(320, 640, 0));
}

// Follows one fade in and one fade out, with enough frames after each for the tween to end and its
// callback to run.
TEST(Guidance, TheSpotlightFadesInAtAPointAndOutBeforeHiding) {
  engine::test::TestEngine e;
  engine::GameObject& root = e->CreateObject("Focus");
  auto* focus = root.AddComponent<FTUEFocus>();
  focus->focusImage = engine::ui::CreateUIObject(root, "Spot").AddComponent<engine::ui::Image>();
  focus->backgroundImage = engine::ui::CreateUIObject(root, "Dark").AddComponent<engine::ui::Image>();
  focus->focusMaterial = std::make_shared<engine::Material>("Spot");
  // Distinct colour parts make it visible if the fade changes more than alpha.
  focus->focusMaterial->SetColor(FTUEFocus::kOverlayColor, engine::Color(0.2f, 0.3f, 0.4f, 1));
  // Starting inactive proves that Focus itself switches the background on.
  focus->backgroundImage->gameObject().SetActive(false);

  focus->Focus({100, 200});
  EXPECT_TRUE(focus->BackgroundImage()->gameObject().activeSelf());
  // No frame has run since Focus, so the alpha is still the 0 it was set to.
  EXPECT_EQ(focus->BackgroundImage()->alpha(), 0);
  EXPECT_EQ(focus->FocusImage()->transform().position(), engine::Vector3(100, 200, 0));
  e->RunFrames(62);
  EXPECT_FLOAT_EQ(focus->BackgroundImage()->alpha(), 1);

  focus->Unfocus();
  e->RunFrames(62);
  EXPECT_FALSE(focus->BackgroundImage()->gameObject().activeSelf());
  EXPECT_FALSE(focus->FocusImage()->gameObject().activeSelf());
  const engine::Color overlay = focus->focusMaterial->GetColor(FTUEFocus::kOverlayColor);
  EXPECT_FLOAT_EQ(overlay.a, 0);
  // Red keeps its 0.2 because the tween reads the colour and replaces only its alpha.
  EXPECT_FLOAT_EQ(overlay.r, 0.2f);
}

}  // namespace
}  // namespace shared_ui
