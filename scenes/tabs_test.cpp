// The menu's tabs and badges in the menu scene: one page at a time, a record pair per tab
// visit, and the badges by the stored levels, the blueprints and the free store chest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/weapon_store_data_list.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/haptics.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "framework/economy/game_economy.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/menu_screen.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/tabs/tab_notification.h"
#include "menu/tabs/tab_switching.h"
#include "menu/testing/remote_reader.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "services/backend/wexlo.h"

namespace menu {
namespace {

// Opens the menu scene and checks which tab page is active, which progression records a visit
// leaves, when the badges light and how the piggy bank behaves. SetUp places the managers in the
// persistent scene but does not open the menu; each test calls OpenMenu itself, since some must
// store player state first. Press clicks an object by name and lets two frames pass. Records
// rebuilds the sequence of visits from the captured log, so it depends on the backend client's log
// mode.
class TabsTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  engine::log::Capture log;

  void SetUp() override {
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    menu::testing::AddRemoteReader(managers);
    managers.AddComponent<framework::HapticManager>();
    // The backend client, not started: it logs each progression record it is given.
    auto* wexlo = managers.AddComponent<services::Wexlo>();
    // Manual start keeps the client from initialising by itself, while log mode, set next, makes
    // it write the lines that Records parses. Without log mode that list would stay empty.
    wexlo->initManually = true;
    wexlo->isLogModeActive = true;
  }
  void OpenMenu() {
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    // The load takes several frames and there may be no active scene meanwhile, so the pointer is
    // tested before its name. After 120 frames the wait gives up and the assertion fails.
    ASSERT_TRUE(e->RunUntil(
        [&] { return e->activeScene() && e->activeScene()->name() == scenes::kMainMenuScene; }, 120));
    e->RunFrames(5);
  }
  void Press(const char* name) {
    engine::GameObject* g = e->Find(name);
    // A failed assertion here leaves Press alone, not the calling test, and the name in the
    // message tells which button was missing.
    ASSERT_NE(g, nullptr) << name;
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(*g));
    e->RunFrames(2);
  }
  // The records as "Start mainMenu", in order.
  std::vector<std::string> Records() {
    std::vector<std::string> out;
    std::string type;
    // A record spans two lines, the type first and the name second, so the type is kept until the
    // name arrives. A line beginning "Start Type Progression Data" and then one beginning
    // "mainMenu Name Progression Data" become "Start mainMenu".
    for (const auto& l : log.Lines()) {
      const std::string& t = l.text;
      if (auto p = t.find(" Type Progression Data"); p != std::string::npos) type = t.substr(0, p);
      if (auto p = t.find(" Name Progression Data"); p != std::string::npos) out.push_back(type + " " + t.substr(0, p));
    }
    return out;
  }
};

TEST_F(TabsTest, EachTabVisitIsOneRecordPairAndTheCurrentTabOnlyBuzzes) {
  OpenMenu();
  TabSwitching* tabs = TabSwitching::Instance();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentMenuTab, MenuTabType::JOURNEY);
  EXPECT_TRUE(tabs->journeyTab->activeSelf());
  EXPECT_FALSE(tabs->weaponsTab->activeSelf());
  EXPECT_EQ(Records(), (std::vector<std::string>{"Start mainMenu"}));

  e->RunSeconds(1);  // past the haptics' lock after the last buzz
  // Opening the menu may already have buzzed, so the press is measured as a gain of one over this
  // count.
  const auto buzzes = engine::platform::Haptics::Of(*e).events().size();
  Press(kJourneyFooterButtonName);
  EXPECT_EQ(engine::platform::Haptics::Of(*e).events().size(), buzzes + 1);
  EXPECT_EQ(Records().size(), 1u) << "the current tab again sends nothing";

  Press(kWeaponsFooterButtonName);
  EXPECT_TRUE(tabs->weaponsTab->activeSelf());
  EXPECT_TRUE(tabs->renderScene->activeSelf());
  EXPECT_FALSE(tabs->journeyTab->activeSelf());
  Press(kStoreFooterButtonName);
  EXPECT_FALSE(tabs->renderScene->activeSelf());
  // Leaving for a level closes the last visit, which supplies "Complete storeMenu". Three tabs
  // visited give three pairs, six records in all.
  framework::GameManager::Instance()->LoadSelectedScene("B_LevelScene_0");
  ASSERT_TRUE(e->RunUntil([&] { return e->activeScene()->name() == "B_LevelScene_0"; }, 120));
  EXPECT_EQ(Records(), (std::vector<std::string>{"Start mainMenu", "Complete mainMenu", "Start weaponMenu",
                                                 "Complete weaponMenu", "Start storeMenu", "Complete storeMenu"}));
}

TEST_F(TabsTest, TheBadgesFollowTheStoredLevelsTheBlueprintsAndTheFreeChest) {
  OpenMenu();
  TabNotification* badges = TabNotification::Instance();
  ASSERT_NE(badges, nullptr);
  // A reference to the list the badges themselves read, so the counts written below are what
  // UpdateNotification sees.
  battle::WeaponStoreDataList& list = *badges->weaponStoreDataList;
  auto& axe = *list.WeaponStoreDatas[1];
  const int steps = static_cast<int>(axe.weaponPriceList.size());
  struct Case {
    int level, blueprints;
    bool claimed, weaponsBadge, storeBadge;
  };
  // At level 2 the next upgrade is entry 2 of the price list: exactly its required count lights
  // the weapons badge and one fewer does not. At level steps the list has no further entry, so
  // even 999 blueprints light nothing. The last two cases differ just in the free chest: claimed
  // gives no store badge, unclaimed gives one.
  for (const Case& c : {Case{2, axe.weaponPriceList[2].requiredCount, true, true, false},
                        Case{2, axe.weaponPriceList[2].requiredCount - 1, true, false, false},
                        Case{steps, 999, true, false, false}, Case{steps, 999, false, false, true}}) {
    // With the others at their maximum and without blueprints, a lit weapons badge can come from
    // the axe alone. The loop resets the axe as well, so its own values must be written after it.
    for (auto& w : list.WeaponStoreDatas) {  // every other weapon at its maximum level
      w->blueprintCount = 0;
      framework::WeaponLevelSaver::Save(w->weaponName, static_cast<int>(w->weaponPriceList.size()));
    }
    framework::WeaponLevelSaver::Save(axe.weaponName, c.level);
    axe.blueprintCount = c.blueprints;
    e->settings().SetInt(TabNotification::kStoreChestClaimedFreeKey, c.claimed ? 1 : 0);
    // The levels, counts and setting were written directly, so the badges are told to recompute
    // before they are read.
    badges->UpdateNotification();
    EXPECT_EQ(badges->notificationIcon->activeSelf(), c.weaponsBadge) << c.level << " " << c.blueprints;
    EXPECT_EQ(badges->shopNotification->activeSelf(), c.storeBadge) << c.level << " " << c.claimed;
  }
}

// A full piggy bank opens itself when the menu opens; the hub's start clears the popup queue,
// and the bank's popup must still be the current one, so that letting it go frees the menu.
TEST_F(TabsTest, AFullPiggyBankAtTheMenuStartStaysCurrentAndItsCloseFreesTheMenu) {
  // Marks the bundle prompt as already shown, so that it does not compete with the bank to be the
  // current panel.
  ShopPromptManager::shopPromptShown = true;
  // Stored before the menu opens, because the bank decides at the menu's start whether to open
  // itself.
  framework::GameEconomy::SetPiggyEarnedAmount(1000000);
  OpenMenu();
  e->RunFrames(60);
  PiggyBank* bank = e->FindObjectOfType<PiggyBank>();
  ASSERT_NE(bank, nullptr);
  ASSERT_TRUE(bank->panelTransform->activeInHierarchy());
  ASSERT_TRUE(framework::PanelManager::CurrentPanel());
  // The cast gives both sides the same pointer type, so the comparison is between the panel parts
  // of the objects.
  EXPECT_EQ(framework::PanelManager::CurrentPanel()->Panel.Get(), static_cast<framework::IPanel*>(bank));

  Press("Lose");
  e->RunFrames(30);
  EXPECT_FALSE(bank->panelTransform->activeInHierarchy());
  EXPECT_FALSE(framework::PanelManager::CurrentPanel());
  // A tab press that takes effect shows the menu accepts input again, beyond the panel merely
  // being gone.
  Press(kWeaponsFooterButtonName);
  EXPECT_EQ(TabSwitching::Instance()->currentMenuTab, MenuTabType::WEAPONS);
}

TEST_F(TabsTest, ThePiggyBanksButtonShowsOnTheJourneyTabOnly) {
  ShopPromptManager::shopPromptShown = true;
  framework::GameEconomy::AdjustPlayerMoney(100);  // a player with gems has the piggy icon
  OpenMenu();
  PiggyBank* bank = e->FindObjectOfType<PiggyBank>();
  ASSERT_TRUE(bank && bank->iconButton);
  TabSwitching* tabs = TabSwitching::Instance();
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(tabs->piggyButton);
  // Checked below with activeInHierarchy, which also turns false when a parent is switched off;
  // the icon's own flag could stay on while it is hidden.
  engine::GameObject& icon = bank->iconButton->gameObject();
  EXPECT_TRUE(icon.activeInHierarchy()) << "journey";
  Press(kWeaponsFooterButtonName);
  EXPECT_FALSE(icon.activeInHierarchy()) << "weapons";
  Press(kStoreFooterButtonName);
  EXPECT_FALSE(icon.activeInHierarchy()) << "store";
  EXPECT_TRUE(bank->isActiveAndEnabled()) << "the bank itself stays on: its popup and payout run from it";
  // The way back matters too: the icon has to return after two tabs that hid it.
  Press(kJourneyFooterButtonName);
  EXPECT_TRUE(icon.activeInHierarchy()) << "journey again";
}

}  // namespace
}  // namespace menu
