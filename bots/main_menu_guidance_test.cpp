// The main-menu guidance in the real menu scene: a new player, right after the tutorial
// level, is led through the weapons tab, the first weapon's unlock and equip, back to the
// journey tab and the map's start; a restart after the unlock resumes at the equip.
#include <gtest/gtest.h>

#include <string>

#include "bots/guidance.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_level_saver.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/menu_screen.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/tabs/tab_switching.h"
#include "menu/testing/remote_reader.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_store.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "services/analytics/attribution_event_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace {

using framework::FTUEType;
using framework::PlayerPrefKeys;
using menu::MenuTabType;

class MainMenuGuidanceTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;

  void SetUp() override {
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    menu::testing::AddRemoteReader(managers);
    managers.AddComponent<framework::HapticManager>();
    managers.AddComponent<services::AttributionEventManager>();
  }

  std::string Active() { return e->activeScene() ? e->activeScene()->name() : ""; }

  // Right after the tutorial level: its win has raised the current level to 1.
  void OpenMenu() {
    ASSERT_TRUE(e->RunUntil([] { return !framework::GameManager::Instance()->IsLoading(); }, 600));
    menu::ShopPromptManager::shopPromptShown = true;  // the run's bundle prompt is not what these test
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil([&] { return Active() == scenes::kMainMenuScene; }, 120));
  }

  template <class Step>
  bool Playing() {
    return dynamic_cast<Step*>(bots::PlayingStep(FTUEType::MainMenu)) != nullptr;
  }

  // Waits for the copy the hand points at, which must belong to `Step`, and presses it.
  template <class Step>
  void PressGuided(const char* what) {
    ASSERT_TRUE(e->RunUntil([] { return bots::GuidedCopy() != nullptr; }, 60 * 10)) << what;
    ASSERT_TRUE(Playing<Step>()) << what;
    engine::ui::Button* copy = bots::GuidedCopy();
    EXPECT_EQ(copy->gameObject().name(), what);
    ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(copy->gameObject())) << what;
    e->RunFrames(2);
  }

  menu::TabSwitching& Tabs() { return *menu::TabSwitching::Instance(); }
  menu::WeaponStore& Bat() {
    menu::WeaponStore* card = nullptr;
    for (const auto& root : e->activeScene()->roots())
      for (menu::WeaponStore* w : root->GetComponentsInChildren<menu::WeaponStore>(true))
        if (w->gameObject().name() == menu::kGuidedWeaponCardName) card = w;
    EXPECT_NE(card, nullptr);
    return *card;
  }
  int Stored() { return PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::MainMenu); }
  int Milestones() {
    int n = 0;
    for (const auto& r : engine::platform::AnalyticsLog::Of(*e).RecordsOf("mobile_analytics", "event"))
      if (r.data.value("event", "") == "tutorial_completed") ++n;
    return n;
  }
  engine::GameObject* FindAny(const char* name) {
    for (const auto& root : e->activeScene()->roots())
      for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>(true))
        if (b->gameObject().name() == name) return &b->gameObject();
    return nullptr;
  }
  bool Pressable(const char* name) {
    engine::GameObject* g = FindAny(name);
    auto* b = g ? g->GetComponent<engine::ui::Button>() : nullptr;
    return b && b->IsInteractable();
  }
  bool WeaponUnlockedStored() {
    return e->settings().GetInt(menu::MainMenuFtueEquipWeapon::weaponUnlockedStr, 0) == 1;
  }

  // From the menu's opening to the guided unlock.
  void GuideToTheUnlock() {
    PressGuided<menu::MainMenuFtueTouchWeaponTab>("WeaponTabCopy");
    EXPECT_EQ(Tabs().currentMenuTab, MenuTabType::WEAPONS);
    PressGuided<menu::MainMenuFtueEquipWeapon>("CardCopy");
    PressGuided<menu::MainMenuFtueEquipWeapon>("UnlockCopy");
  }
};

TEST_F(MainMenuGuidanceTest, ANewPlayerIsLedToUnlockAndEquipTheFirstWeaponAndToStartTheFirstLevel) {
  framework::CurrentLevelSaver::Save(1);
  OpenMenu();
  EXPECT_FALSE(shared_ui::FTUEManager::IsFTUEOver(FTUEType::MainMenu));

  // The weapons tab: only the hand's copy takes a press; the real tab waits for it.
  ASSERT_TRUE(e->RunUntil([] { return bots::GuidedCopy() != nullptr; }, 60 * 10));
  EXPECT_EQ(Tabs().currentMenuTab, MenuTabType::JOURNEY);
  EXPECT_FALSE(Pressable(menu::kWeaponsFooterButtonName));
  engine::ui::Input::Of(*e).ClickObject(*e->Find(menu::kStoreFooterButtonName));
  e->RunFrames(2);
  EXPECT_EQ(Tabs().currentMenuTab, MenuTabType::JOURNEY) << "the blocker takes presses elsewhere";
  PressGuided<menu::MainMenuFtueTouchWeaponTab>("WeaponTabCopy");
  EXPECT_EQ(Tabs().currentMenuTab, MenuTabType::WEAPONS);
  EXPECT_TRUE(Pressable(menu::kWeaponsFooterButtonName)) << "the real tab is given back";
  EXPECT_EQ(Stored(), 0) << "the weapons tab is no checkpoint";

  // The card, its unlock and its equip, each answered by the real card.
  PressGuided<menu::MainMenuFtueEquipWeapon>("CardCopy");
  EXPECT_EQ(Bat().StateHandler()->currentState()->Id(), menu::WeaponStateId::UnlockableExtended);
  EXPECT_FALSE(WeaponUnlockedStored());
  PressGuided<menu::MainMenuFtueEquipWeapon>("UnlockCopy");
  EXPECT_EQ(framework::WeaponLevelSaver::Load(menu::kGuidedWeaponName), 1);
  EXPECT_TRUE(WeaponUnlockedStored());
  PressGuided<menu::MainMenuFtueEquipWeapon>("EquipCopy");
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), menu::kGuidedWeaponName);
  EXPECT_FALSE(Pressable(menu::kWeaponPageJourneyButtonName)) << "the page's tabs wait for the guidance";

  // Back to the journey tab (its channel is raised twice; the open tab ignores the second).
  PressGuided<menu::MainMenuFtueEquipWeapon>("JourneyTabCopy");
  EXPECT_EQ(Tabs().currentMenuTab, MenuTabType::JOURNEY);
  EXPECT_EQ(Stored(), 2);
  EXPECT_TRUE(Pressable(menu::kWeaponPageJourneyButtonName));

  // The map's start: the first level, with the milestone sent once, at the press.
  EXPECT_EQ(Milestones(), 0);
  PressGuided<menu::MainMenuFtueStartMap>("StartCopy");
  EXPECT_EQ(Milestones(), 1);
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 0) << "the first menu start plays the map's first card";
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_0"; }, 600));
  EXPECT_EQ(Stored(), menu::kMainMenuGuidanceStepCount);
  EXPECT_TRUE(shared_ui::FTUEManager::IsFTUEOver(FTUEType::MainMenu));

  // The next opening plays nothing of it.
  OpenMenu();
  e->RunFrames(120);
  EXPECT_EQ(bots::PlayingStep(FTUEType::MainMenu), nullptr);
  EXPECT_EQ(bots::GuidedCopy(), nullptr);
  EXPECT_EQ(Milestones(), 1);
  EXPECT_TRUE(Pressable(menu::kWeaponsFooterButtonName));
}

TEST_F(MainMenuGuidanceTest, ARestartAfterTheUnlockSkipsToTheEquipWhichIsSentAtOnce) {
  framework::CurrentLevelSaver::Save(1);
  OpenMenu();
  GuideToTheUnlock();
  ASSERT_TRUE(WeaponUnlockedStored());
  ASSERT_NE(framework::EquippedWeaponSaver::Load(), menu::kGuidedWeaponName);

  e.Restart();
  SetUp();
  OpenMenu();
  e->RunFrames(3);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), menu::kGuidedWeaponName) << "the equip was sent";
  EXPECT_EQ(Stored(), 2);
  EXPECT_TRUE(Playing<menu::MainMenuFtueStartMap>());
  PressGuided<menu::MainMenuFtueStartMap>("StartCopy");
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_0"; }, 600));
  EXPECT_TRUE(shared_ui::FTUEManager::IsFTUEOver(FTUEType::MainMenu));
}

TEST_F(MainMenuGuidanceTest, ARestartBeforeTheUnlockPlaysTheWholeTrackAgain) {
  OpenMenu();
  PressGuided<menu::MainMenuFtueTouchWeaponTab>("WeaponTabCopy");
  PressGuided<menu::MainMenuFtueEquipWeapon>("CardCopy");
  e.Restart();
  SetUp();
  OpenMenu();
  PressGuided<menu::MainMenuFtueTouchWeaponTab>("WeaponTabCopy");
  PressGuided<menu::MainMenuFtueEquipWeapon>("CardCopy");
  PressGuided<menu::MainMenuFtueEquipWeapon>("UnlockCopy");
  EXPECT_EQ(framework::WeaponLevelSaver::Load(menu::kGuidedWeaponName), 1);
}

}  // namespace
