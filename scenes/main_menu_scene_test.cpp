// The main menu as a player meets it: the map opens on the last unlocked card, a level
// starts from the start button once a weapon is equipped, and the weapons tab unlocks,
// equips and upgrades for gems and blueprints.
#include "menu/shop/shop_prompt_manager.h"
#include "scenes/main_menu_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/equipped_weapon.h"
#include "battle_ui/guidance/ftue_ui.h"
#include "battle_ui/guidance/path_ftue.h"
#include "bots/menu_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"
#include "framework/economy/game_economy.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ui_manager.h"
#include "menu/effects/menu_ui.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/map/map_card_so.h"
#include "menu/map/map_level_manager.h"
#include "menu/map/start_map.h"
#include "menu/menu_screen.h"
#include "menu/settings_menu.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/remote_keys.h"
#include "scenes/scenes.h"

namespace {

using menu::WeaponStateId;

class MainMenuTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;

  void SetUp() override {
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    scenes::AddRemoteConfigManager(managers);
  }

  std::string Active() { return e->activeScene() ? e->activeScene()->name() : ""; }

  void OpenMenu() {
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    menu::ShopPromptManager::shopPromptShown = true;  // the run's bundle prompt is not what these test
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil([&] { return Active() == scenes::kMainMenuScene; }, 120));
    e->RunFrames(5);
  }

  engine::GameObject& Find(const std::string& name) {
    engine::GameObject* g = e->Find(name);
    if (!g) ADD_FAILURE() << "no object " << name;
    return g ? *g : e->CreateObject("missing");
  }
  void Click(const std::string& name) {
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(Find(name))) << name;
    e->RunFrames(2);
  }
  void Click(engine::GameObject& g) {
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(g)) << g.name();
    e->RunFrames(2);
    // A card tap scrolls the list to the card: wait until it stands still.
    auto* m = menu::WeaponStateManager::Instance();
    if (m && m->WeaponListScroll) e->RunUntil([&] { return !m->WeaponListScroll->Scrolling(); }, 600);
  }
  menu::WeaponStore* Card(const std::string& weapon) {
    engine::GameObject* g = e->Find(menu::WeaponCardName(weapon));
    return g ? g->GetComponent<menu::WeaponStore>() : nullptr;
  }
  engine::GameObject& In(menu::WeaponStore& card, const std::string& name) {
    engine::GameObject* g = card.gameObject().Find(name);
    if (!g) {
      // Buttons sit one or two levels down (element, then variant).
      std::function<engine::GameObject*(engine::GameObject&)> deep = [&](engine::GameObject& o) -> engine::GameObject* {
        if (o.name() == name) return &o;
        for (auto& c : o.children())
          if (engine::GameObject* r = deep(*c)) return r;
        return nullptr;
      };
      g = deep(card.gameObject());
    }
    if (!g) ADD_FAILURE() << "no " << name << " in " << card.gameObject().name();
    return g ? *g : e->CreateObject("missing");
  }
  int PlayedEvents() {
    int n = 0;
    for (const auto& r : engine::platform::AnalyticsLog::Of(*e).RecordsOf("game_analytics", "design"))
      if (r.data.value("event", "").rfind("played-", 0) == 0) ++n;
    return n;
  }
  menu::MapCardManagerSO& Cards() { return *e->assets().Load<menu::MapCardManagerSO>(menu::kMapCardsAsset); }
};

TEST_F(MainMenuTest, TheMapOpensOnTheLastUnlockedCardWithTheLaterOnesLocked) {
  framework::LastUnlockedMapIndexSaver::Save(2);
  framework::CurrentLevelSaver::Save(1);  // a replay of card 1 leaves the map where it was
  OpenMenu();
  ASSERT_EQ(menu::TabSwitching::Instance()->currentMenuTab, menu::MenuTabType::JOURNEY);
  auto* levels = menu::MapLevelManager::Instance();
  ASSERT_NE(levels, nullptr);
  const int n = Cards().Count();
  ASSERT_EQ(n, 22);
  ASSERT_EQ(static_cast<int>(levels->mapCardList.size()), n);
  for (int k = 0; k < n; ++k) {
    const bool locked = k >= 3 && k <= n - 2;
    EXPECT_EQ(levels->mapCardList[static_cast<std::size_t>(k)]->mapLock->activeSelf(), locked) << "card " << k;
  }
  EXPECT_EQ(framework::LastUnlockedMapIndexSaver::Load(), 2);
  EXPECT_EQ(Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>()->currentPage(), 2);
  EXPECT_TRUE(Find(menu::kMapLeftArrowName).activeSelf());
}

TEST_F(MainMenuTest, TheHubHandsOutTheTutorialOverlaysHiddenUntilAskedFor) {
  OpenMenu();
  battle_ui::FtueUI* ftue = framework::UIManager::Instance()->FtueUI();
  ASSERT_NE(ftue, nullptr);
  for (const char* name : {battle_ui::FtueUI::kJoystick, battle_ui::FtueUI::kPathDragDrop, battle_ui::FtueUI::kDrag})
    EXPECT_FALSE(ftue->gameObject().Find(name)->activeSelf()) << name;
  ftue->DragDropFtue(true);
  engine::GameObject& dragDrop = *ftue->gameObject().Find(battle_ui::FtueUI::kPathDragDrop);
  auto* path = dragDrop.GetComponent<battle_ui::PathFtue>();
  ASSERT_NE(path, nullptr);
  e->RunFrames(90);  // the hand walks from its pick-up spot, pressed, toward the drop
  EXPECT_TRUE(path->IsPressed());
  ftue->DragDropFtue(false);
  EXPECT_FALSE(path->IsPressed());
}

TEST_F(MainMenuTest, AWonLevelUnlocksTheNextCardAtTheNextOpening) {
  framework::LastUnlockedMapIndexSaver::Save(4);
  framework::CurrentLevelSaver::Save(5);  // card 4 was won
  OpenMenu();
  EXPECT_EQ(framework::LastUnlockedMapIndexSaver::Load(), 5);
  EXPECT_TRUE(Cards().mapCardList[5]->IsUnlocked);
  EXPECT_FALSE(Cards().mapCardList[6]->IsUnlocked);
}

TEST_F(MainMenuTest, TheFirstWeaponUnlocksAndEquipsThenTheStartButtonStartsTheCardOnce) {
  OpenMenu();
  e->RunSeconds(1.2f);
  // No weapon yet: the start button does nothing.
  engine::log::Capture log;
  Click(menu::kMapStartButtonName);
  EXPECT_EQ(Active(), scenes::kMainMenuScene);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no weapon is equipped"));
  EXPECT_EQ(PlayedEvents(), 0);

  Click(menu::kWeaponsFooterButtonName);
  menu::WeaponStore* sword = Card("BAT");
  ASSERT_NE(sword, nullptr);
  // The first-weapon rule made the unlock affordable.
  EXPECT_TRUE(sword->CanBuy());
  EXPECT_EQ(sword->StateHandler()->currentState()->Id(), WeaponStateId::Locked);
  Click(In(*sword, menu::kCardMainButtonName));
  EXPECT_EQ(sword->StateHandler()->currentState()->Id(), WeaponStateId::UnlockableExtended);
  Click(In(*sword, menu::kCardUnlockName));
  EXPECT_EQ(sword->NextWeaponLevel(), 1);
  EXPECT_EQ(framework::WeaponLevelSaver::Load("BAT"), 1);
  const WeaponStateId afterUnlock = sword->StateHandler()->currentState()->Id();
  EXPECT_TRUE(afterUnlock == WeaponStateId::UnlockedExtended || afterUnlock == WeaponStateId::UnlockedUpgradableExtended);
  Click(In(*sword, menu::kCardEquipName));
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "BAT");
  ASSERT_NE(battle::EquippedWeapon::EquipedWeaponData, nullptr);
  EXPECT_EQ(menu::WeaponStateManager::Instance()->EquippedWeapon(), sword);

  Click(menu::kJourneyFooterButtonName);
  e->RunFrames(10);
  // Two presses in a row: one start, one "played-" event.
  engine::GameObject& start = Find(menu::kMapStartButtonName);
  engine::ui::Input::Of(*e).ClickObject(start);
  e->Step();
  engine::ui::Input::Of(*e).ClickObject(start);
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_0"; }, 120));
  EXPECT_EQ(PlayedEvents(), 1);
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 0);
}

TEST_F(MainMenuTest, AnEquippedWeaponAndItsLevelSurviveARestart) {
  OpenMenu();
  Click(menu::kWeaponsFooterButtonName);
  menu::WeaponStore* sword = Card("BAT");
  ASSERT_NE(sword, nullptr);
  Click(In(*sword, menu::kCardMainButtonName));
  Click(In(*sword, menu::kCardUnlockName));
  Click(In(*sword, menu::kCardEquipName));
  framework::GameEconomy::AdjustPlayerMoney(1000);
  sword->weaponStoreData->SetBlueprintCount(5);

  e.Restart();
  SetUp();
  OpenMenu();
  auto* manager = menu::WeaponStateManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->EquippedWeapon(), nullptr);
  EXPECT_EQ(manager->EquippedWeapon()->WeaponStoreData()->weaponName, "BAT");
  EXPECT_EQ(manager->EquippedWeapon()->NextWeaponLevel(), 1);
  EXPECT_EQ(manager->EquippedWeapon()->WeaponStoreData()->blueprintCount, 5);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney() >= 1000, true);
  // The collapsed look of the equipped card.
  EXPECT_EQ(manager->EquippedWeapon()->StateHandler()->currentState()->Id(), WeaponStateId::Equipped);
}

}  // namespace
namespace {

TEST_F(MainMenuTest, TheTopBarsSettingsButtonOpensTheVibrationSwitchAndItsCloseHidesIt) {
  OpenMenu();
  auto* ui = e->FindObjectOfType<menu::MenuUI>();
  ASSERT_TRUE(ui && ui->settingsMenu);
  engine::GameObject& settings = *ui->settingsMenu;
  EXPECT_EQ(settings.name(), menu::kMenuSettingsName);
  EXPECT_FALSE(settings.activeSelf());
  const bool vibration = framework::HapticManager::HapticActivation();
  Click(menu::kMenuSettingsButtonName);
  ASSERT_TRUE(settings.activeInHierarchy());
  Click("VibrationButton");
  EXPECT_NE(framework::HapticManager::HapticActivation(), vibration) << "the stored switch turned";
  Click(menu::kMenuSettingsExitName);
  EXPECT_FALSE(settings.activeSelf());
}

TEST_F(MainMenuTest, TheMenuBotUnlocksAndEquipsThroughTheCardsAndStartsTheMapsCard) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  OpenMenu();
  menu::MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 3000) e->Step();
  ASSERT_LT(frames, 3000);
  // Every weapon but the legendary one unlocks for nothing; the strongest is carried.
  EXPECT_EQ(bot.unlocks(), 5);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "Scythe");
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 3);
  e->RunFrames(10);
}

TEST_F(MainMenuTest, TheMenuBotRaisesAWeakerWeaponThatItsBlueprintsAndGemsMakeTheStrongestAndCarriesIt) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  framework::WeaponLevelSaver::Save("Hammer", 5);  // power 39.9, no blueprints for more
  framework::EquippedWeaponSaver::Save("Hammer");
  framework::WeaponLevelSaver::Save("Axe", 1);  // power 14; six steps up it has 46.2
  framework::WeaponBlueprintSaver::Save("Axe", 2 + 4 + 8 + 16 + 32 + 50);
  framework::GameEconomy::AdjustPlayerMoney(150 + 300 + 600 + 1200 + 2400 + 4800 + 100);
  OpenMenu();
  menu::MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 60 * 120) e->Step();
  ASSERT_LT(frames, 60 * 120);
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Axe"), 7);
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load("Axe"), 0);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "Axe") << "carried once it is the strongest";
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Hammer"), 5);
}

TEST_F(MainMenuTest, TheMenuBotBreaksAFullPiggyBankThatOpenedItselfAndThenStartsTheLevel) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  framework::GameEconomy::SetPiggyEarnedAmount(5000);  // the bank's most
  const int gems = framework::GameEconomy::PlayerMoney();
  OpenMenu();
  ASSERT_TRUE(e->RunUntil([] { return framework::PanelManager::CurrentPanel() != nullptr; }, 60));
  menu::MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 60 * 60) e->Step();
  ASSERT_LT(frames, 60 * 60) << "the full bank held the menu";
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 0);
  EXPECT_GT(framework::GameEconomy::PlayerMoney(), gems) << "broken, so paid out";
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
}

}  // namespace

namespace {

class MapCardsTest : public MainMenuTest {
 protected:
  menu::StartMap* Start() { return Find(menu::kMapStartButtonName).parent()->GetComponent<menu::StartMap>(); }
  void EquipFirstWeapon() {
    Click(menu::kWeaponsFooterButtonName);
    menu::WeaponStore* sword = Card("BAT");
    Click(In(*sword, menu::kCardMainButtonName));
    Click(In(*sword, menu::kCardUnlockName));
    Click(In(*sword, menu::kCardEquipName));
    Click(menu::kJourneyFooterButtonName);
  }
  void ShowCard(int k) {
    Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>()->GoToPage(k, engine::ui::SnapMotion::Instant);
    e->RunSeconds(0.25f);
  }
};

TEST_F(MapCardsTest, TheChallengeCardReplaysTheCardOfTheChallengesWon) {
  framework::LastUnlockedMapIndexSaver::Save(20);
  e->settings().SetInt("CurrentChallengeLevelIndex", 3);
  framework::CurrentLevelSaver::Save(20);
  OpenMenu();
  EquipFirstWeapon();
  ShowCard(20);
  EXPECT_FALSE(Find(menu::kMapStartButtonName).Find("StartText")->activeSelf());
  EXPECT_TRUE(Find(menu::kMapStartButtonName).Find("ChallengeText")->activeSelf());
  Click(menu::kMapStartButtonName);
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 3);
}

TEST_F(MapCardsTest, TheClosingCardHasNoStartAndLockedCardsStartNothing) {
  framework::LastUnlockedMapIndexSaver::Save(1);
  OpenMenu();
  EquipFirstWeapon();
  engine::GameObject& start = Find(menu::kMapStartButtonName);
  menu::StartMap* startMap = Start();
  ShowCard(21);
  EXPECT_FALSE(start.activeSelf());
  EXPECT_FALSE(e->Find(menu::kMapRightArrowName));
  // Pressed anyway (a press from the code): the closing card has no level.
  startMap->StartScene();
  ShowCard(5);
  EXPECT_FALSE(start.GetComponent<engine::ui::Button>()->interactable());
  startMap->StartScene();
  e->RunFrames(30);
  EXPECT_EQ(Active(), scenes::kMainMenuScene);
  ShowCard(0);
  EXPECT_FALSE(e->Find(menu::kMapLeftArrowName));
  EXPECT_TRUE(Find(menu::kMapStartButtonName).GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(MapCardsTest, TheStartButtonWaitsASecondAtFirstAndNotWhenTheMapReopens) {
  OpenMenu();
  auto* button = Find(menu::kMapStartButtonName).GetComponent<engine::ui::Button>();
  EXPECT_FALSE(button->interactable());
  e->RunSeconds(1.1f);
  EXPECT_TRUE(button->interactable());
  Click(menu::kWeaponsFooterButtonName);
  Click(menu::kJourneyFooterButtonName);
  EXPECT_TRUE(button->interactable());
}

}  // namespace
