// The main menu as a player meets it: the map opens on the last unlocked card, a level
// starts from the start button once a weapon is equipped, and the weapons tab unlocks,
// equips and upgrades for gems and blueprints.
#include "menu/shop/shop_prompt_manager.h"
#include "scenes/main_menu_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/equipped_weapon.h"
#include "battle_ui/guidance/ftue_ui.h"
#include "battle_ui/guidance/path_ftue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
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
#include "framework/ui/message_sender.h"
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
#include "menu/shop/store_gem_manager.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/scenes.h"
#include "scenes/testing/main_menu.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_configs.h"

namespace {

using menu::WeaponStateId;

using scenes::testing::MainMenuTest;

TEST_F(MainMenuTest, TheMapOpensOnTheLastUnlockedCardWithTheLaterOnesLocked) {
  // Cards 0 to 2 are open. The stored current level, 1, lies below this index, so opening the menu
  // has nothing to unlock.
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
    // With 22 cards this gives 3 to 20 as locked. Card 21, the closing card, shows no lock
    // although it lies beyond the last unlocked one.
    const bool locked = k >= 3 && k <= n - 2;
    EXPECT_EQ(levels->mapCardList[static_cast<std::size_t>(k)]->mapLock->activeSelf(), locked) << "card " << k;
  }
  EXPECT_EQ(framework::LastUnlockedMapIndexSaver::Load(), 2);
  EXPECT_EQ(Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>()->currentPage(), 2);
  EXPECT_TRUE(Find(menu::kMapLeftArrowName).activeSelf());
}

// The gem prompt can open from the weapons tab before the shop was ever shown: its row of
// offers is there from the menu's start.
TEST_F(MainMenuTest, TheGemPromptHoldsItsOffersBeforeTheShopIsFirstShown) {
  OpenMenu();
  ASSERT_EQ(menu::TabSwitching::Instance()->currentMenuTab, menu::MenuTabType::JOURNEY);
  // The argument includes inactive objects; the shop's page has not been shown yet, so a search
  // among active ones could miss the manager.
  auto* gems = e->FindObjectOfType<menu::StoreGemManager>(true);
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->promptCards().size(), menu::StoreGemManager::DefaultGemDataList().size());
  EXPECT_EQ(gems->shopCards().size(), gems->promptCards().size());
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
  // Hiding the overlay in the middle of its walk must also let go of the press, or the hand would
  // still count as pressed while hidden.
  ftue->DragDropFtue(false);
  EXPECT_FALSE(path->IsPressed());
}

TEST_F(MainMenuTest, AWonLevelUnlocksTheNextCardAtTheNextOpening) {
  framework::LastUnlockedMapIndexSaver::Save(4);
  // The current level lies one past the last unlocked card, which is how a win shows up in the
  // saves. Opening the menu then raises the index from 4 to 5 and opens card 5, but not card 6.
  framework::CurrentLevelSaver::Save(5);  // card 4 was won
  OpenMenu();
  EXPECT_EQ(framework::LastUnlockedMapIndexSaver::Load(), 5);
  EXPECT_TRUE(Cards().mapCardList[5]->IsUnlocked);
  EXPECT_FALSE(Cards().mapCardList[6]->IsUnlocked);
}

TEST_F(MainMenuTest, TheFirstWeaponUnlocksAndEquipsThenTheStartButtonStartsTheCardOnce) {
  OpenMenu();
  // The start button takes no press during the map's first second. Waiting past it makes sure that
  // the refusal below comes from the missing weapon and not from that delay.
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
  // The card goes through its states one press at a time: the main button extends the locked card,
  // which brings up the unlock button, and unlocking leads to an extended look with the equip
  // button.
  Click(In(*sword, menu::kCardMainButtonName));
  EXPECT_EQ(sword->StateHandler()->currentState()->Id(), WeaponStateId::UnlockableExtended);
  Click(In(*sword, menu::kCardUnlockName));
  EXPECT_EQ(sword->NextWeaponLevel(), 1);
  EXPECT_EQ(framework::WeaponLevelSaver::Load("BAT"), 1);
  // Both looks are right here: which one follows depends on whether the next upgrade can be paid
  // for after the unlock.
  const WeaponStateId afterUnlock = sword->StateHandler()->currentState()->Id();
  EXPECT_TRUE(afterUnlock == WeaponStateId::UnlockedExtended || afterUnlock == WeaponStateId::UnlockedUpgradableExtended);
  Click(In(*sword, menu::kCardEquipName));
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "BAT");
  ASSERT_NE(battle::EquippedWeapon::EquipedWeaponData, nullptr);
  // Equipping has to reach three places: the save, the battle's weapon data and the menu's own
  // manager. The start button and the level depend on them agreeing.
  EXPECT_EQ(menu::WeaponStateManager::Instance()->EquippedWeapon(), sword);

  Click(menu::kJourneyFooterButtonName);
  e->RunFrames(10);
  // Two presses in a row: one start, one "played-" event.
  engine::GameObject& start = Find(menu::kMapStartButtonName);
  // The presses go straight to the input with a single step between them, so the second one lands
  // while the menu is still the active scene. Without a guard it would start the level again and
  // log a second event.
  engine::ui::Input::Of(*e).ClickObject(start);
  e->Step();
  engine::ui::Input::Of(*e).ClickObject(start);
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_0"; }, 120));
  EXPECT_EQ(PlayedEvents(), 1);
  // The save holds the card's index, 0, which here is also the number in the scene's name.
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
  // Gems and blueprints are changed after equipping so that the restart has to bring back these
  // too, not only the weapon and its level.
  framework::GameEconomy::AdjustPlayerMoney(1000);
  sword->weaponStoreData->SetBlueprintCount(5);

  // The restart replaces the engine and its objects, so the card pointer from above must not be
  // used after it. SetUp is called by hand because googletest runs it only once per test.
  e.Restart();
  SetUp();
  OpenMenu();
  auto* manager = menu::WeaponStateManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->EquippedWeapon(), nullptr);
  EXPECT_EQ(manager->EquippedWeapon()->WeaponStoreData()->weaponName, "BAT");
  EXPECT_EQ(manager->EquippedWeapon()->NextWeaponLevel(), 1);
  EXPECT_EQ(manager->EquippedWeapon()->WeaponStoreData()->blueprintCount, 5);
  // At least, because the balance before the added 1000 may have been above zero.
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
  // The switch is compared with its former value, so the test works whichever way it stands at the
  // start.
  const bool vibration = framework::HapticManager::HapticActivation();
  Click(menu::kMenuSettingsButtonName);
  ASSERT_TRUE(settings.activeInHierarchy());
  Click("VibrationButton");
  EXPECT_NE(framework::HapticManager::HapticActivation(), vibration) << "the stored switch turned";
  Click(menu::kMenuSettingsExitName);
  EXPECT_FALSE(settings.activeSelf());
}

TEST_F(MainMenuTest, AToastFadesOutAsAWholeBeforeItsBoxHides) {
  OpenMenu();
  framework::MessageSender* sender = framework::MessageSender::Instance();
  ASSERT_TRUE(sender);
  sender->SpawnMessage("Ad Is Not Ready");
  // This reference is kept through the whole test: the same box is watched while it fades, after
  // it hides and when a later message takes it again.
  const framework::MessageSender::MessageHolder& box = sender->holders().front();
  ASSERT_TRUE(box.alphaGroup) << "a box without its fader vanishes at once";
  auto* background = box.rect->gameObject().GetComponent<engine::ui::Image>();
  ASSERT_TRUE(background && box.text);
  // Stops halfway through the fade, where text and background should both be near 0.5. The
  // tolerance of 0.1 covers the frame steps.
  e->RunSeconds(sender->scaleUpDuration + sender->waitTime + sender->alphaDuration / 2);
  ASSERT_TRUE(box.rect->gameObject().activeSelf());
  EXPECT_NEAR(box.text->alpha(), 0.5f, 0.1f);
  EXPECT_NEAR(background->alpha(), 0.5f, 0.1f) << "the background fades with its text";
  // Half of the fade is left, so a full fade time ends it with room to spare.
  e->RunSeconds(sender->alphaDuration);
  EXPECT_FALSE(box.rect->gameObject().activeSelf());
  // Three more messages go to the second box, the third and then the first again, so the last text
  // has to appear in the box that faded out.
  for (const char* m : {"second", "third", "first again"}) sender->SpawnMessage(m);  // round the ring
  EXPECT_EQ(box.text->text(), "first again");
  // The fade left this box at zero alpha; unless it is set back on reuse, the new message would be
  // invisible.
  EXPECT_FLOAT_EQ(box.text->alpha(), 1) << "a box used again shows at full alpha";
}

}  // namespace

namespace {

class MapCardsTest : public MainMenuTest {
 protected:
  // The StartMap component sits on the parent of the start button, so it can still be reached
  // while the button itself is hidden.
  menu::StartMap* Start() { return Find(menu::kMapStartButtonName).parent()->GetComponent<menu::StartMap>(); }
  // The start button refuses to start without a weapon, so tests that start a level call this
  // first. It expects the card still locked, since it goes through extend, unlock and equip in
  // that order, and it ends back on the map's tab.
  void EquipFirstWeapon() {
    Click(menu::kWeaponsFooterButtonName);
    menu::WeaponStore* sword = Card("BAT");
    Click(In(*sword, menu::kCardMainButtonName));
    Click(In(*sword, menu::kCardUnlockName));
    Click(In(*sword, menu::kCardEquipName));
    Click(menu::kJourneyFooterButtonName);
  }
  void ShowCard(int k) {
    // Jumps without the scroll motion; the short run afterwards lets the arrows and the start
    // button follow the new page.
    Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>()->GoToPage(k, engine::ui::SnapMotion::Instant);
    e->RunSeconds(0.25f);
  }
};

TEST_F(MapCardsTest, TheChallengeCardReplaysTheCardOfTheChallengesWon) {
  framework::LastUnlockedMapIndexSaver::Save(20);
  // Three challenges won make the challenge card play card 3, the next in line.
  e->settings().SetInt("CurrentChallengeLevelIndex", 3);
  framework::CurrentLevelSaver::Save(20);
  OpenMenu();
  EquipFirstWeapon();
  // Card 20 is the challenge card, the last one before the closing card 21.
  ShowCard(20);
  EXPECT_FALSE(Find(menu::kMapStartButtonName).Find("StartText")->activeSelf());
  EXPECT_TRUE(Find(menu::kMapStartButtonName).Find("ChallengeText")->activeSelf());
  Click(menu::kMapStartButtonName);
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
  // The stored current level changes from 20 to 3, because the replay stores the card that is
  // really played.
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 3);
}

// The remote order reaches the map as sent; the map repairs it (no digits in the word, 0 and
// 25 out of range, the rest filled with 1) and card 0 plays level 3.
TEST_F(MapCardsTest, ARemoteOrderWithUnusableEntriesIsRepairedByTheMap) {
  // Set before the menu opens, so that the map finds this order when it reads the remote values.
  services::RemoteConfigs::SetRemoteConfigs({{"level_order", "3,word,0,25"}});
  OpenMenu();
  EquipFirstWeapon();
  // One entry for each of the cards 0 to 20; the closing card has none. Of the four values sent
  // only the leading 3 is usable, so every other place holds 1.
  std::vector<int> want(21, 1);
  want[0] = 3;
  EXPECT_EQ(Start()->remoteConfigLevelList, want);
  ShowCard(0);
  e->RunSeconds(1.1f);
  Click(menu::kMapStartButtonName);
  // Level numbers count from 1 and scene names from 0, so level 3 is scene 2.
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_2"; }, 120));
  // What is saved is the card's index, not the level that the order gave it, so progress on the
  // map does not depend on the remote order.
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 0);
}

TEST_F(MapCardsTest, TheClosingCardHasNoStartAndLockedCardsStartNothing) {
  framework::LastUnlockedMapIndexSaver::Save(1);
  OpenMenu();
  EquipFirstWeapon();
  engine::GameObject& start = Find(menu::kMapStartButtonName);
  menu::StartMap* startMap = Start();
  ShowCard(21);
  EXPECT_FALSE(start.activeSelf());
  // This search finds active objects only, so an empty result means that the arrow is hidden.
  EXPECT_FALSE(e->Find(menu::kMapRightArrowName));
  // Pressed anyway (a press from the code): the closing card has no level.
  startMap->StartScene();
  ShowCard(5);
  // Only cards 0 and 1 are open here. On a locked card the button stays visible but cannot be
  // pressed, while the closing card hides it altogether.
  EXPECT_FALSE(start.GetComponent<engine::ui::Button>()->interactable());
  // Calling the method directly goes past the disabled button, so StartScene itself has to refuse
  // a locked card.
  startMap->StartScene();
  // Gives a load that should not have begun the time to show itself.
  e->RunFrames(30);
  EXPECT_EQ(Active(), scenes::kMainMenuScene);
  ShowCard(0);
  EXPECT_FALSE(e->Find(menu::kMapLeftArrowName));
  EXPECT_TRUE(Find(menu::kMapStartButtonName).GetComponent<engine::ui::Button>()->interactable());
}

TEST_F(MapCardsTest, AStoredCardIndexThatNoCardHasIsSaidAndTheFirstCardStarts) {
  // Written straight to the settings under the saver's key, as a damaged save would hold it.
  e->settings().SetInt("Map_Level", 1'000'000'000);
  // The warning comes while the menu opens, so the capture has to be in place before that.
  engine::log::Capture log;
  OpenMenu();
  EquipFirstWeapon();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Map_Level' = 1000000000"));
  // The unusable index falls back to 0 and not to the highest card, which would have unlocked the
  // whole map.
  EXPECT_EQ(Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>()->currentPage(), 0);
  EXPECT_TRUE(Cards().mapCardList[0]->IsUnlocked);
  EXPECT_FALSE(Cards().mapCardList[1]->IsUnlocked);
  e->RunSeconds(1.1f);
  Click(menu::kMapStartButtonName);
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_0"; }, 120));
}

TEST_F(MapCardsTest, TheStartButtonWaitsASecondAtFirstAndNotWhenTheMapReopens) {
  OpenMenu();
  auto* button = Find(menu::kMapStartButtonName).GetComponent<engine::ui::Button>();
  EXPECT_FALSE(button->interactable());
  e->RunSeconds(1.1f);
  EXPECT_TRUE(button->interactable());
  Click(menu::kWeaponsFooterButtonName);
  Click(menu::kJourneyFooterButtonName);
  // No time is run between the return to the map and this check beyond what the clicks take, so a
  // wait started afresh would still hold the button.
  EXPECT_TRUE(button->interactable());
}

}  // namespace
