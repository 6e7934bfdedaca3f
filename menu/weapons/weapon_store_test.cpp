// One weapon card on its own: levels and prices, unlock and upgrade for gems and blueprints,
// equipping, the grants, the first-weapon rule and the state machine it drives.
#include "menu/weapons/weapon_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "battle/equipped_weapon.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect_transform.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/ui_manager.h"
#include "menu/weapons/gem_panel_opener.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"

namespace menu {
namespace {

using S = WeaponStateId;

// Builds weapon data whose step k costs 100 * (k + 1) gems and 10 blueprints. With 5 steps the
// prices run 100, 200, 300, 400, 500, and price[N] is what a weapon at level N pays next.
std::shared_ptr<battle::WeaponStoreData> Weapon(const std::string& name, int steps,
                                                battle::Rarity rarity = battle::Rarity::Common) {
  auto w = std::make_shared<battle::WeaponStoreData>();
  w->weaponName = name;
  w->rarity = rarity;
  for (int k = 0; k < steps; ++k) w->weaponPriceList.push_back({100 * (k + 1), 10});  // gems, blueprints
  return w;
}

// Six entries, the first value running from 10 to 15 and the second from 2 to 4.5.
std::shared_ptr<battle::WeaponInGameStatData> Stats() {
  auto s = std::make_shared<battle::WeaponInGameStatData>();
  for (int k = 0; k < 6; ++k) s->WeaponLevelData.push_back({10.f + k, 2.f + 0.5f * k, {}});
  return s;
}

// Gives each test its own engine with a hub holding the UI manager, the state manager and the gem
// counter. Tests that restart the engine call SetUp again, because manager and gems must point at
// objects of the new run.
class WeaponStoreTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  framework::CurrencyUI* gems = nullptr;
  WeaponStateManager* manager = nullptr;

  void SetUp() override {
    engine::GameObject& hub = e->CreateObject("Hub");
    hub.AddComponent<framework::UIManager>();
    manager = hub.AddComponent<WeaponStateManager>();
    engine::GameObject& counter = hub.CreateChild("Gems");
    gems = counter.AddComponent<framework::CurrencyUI>();
  }

  // A card made inactive and shown later, as the weapons page does.
  WeaponStore& Card(std::shared_ptr<battle::WeaponStoreData> data, bool show = true) {
    engine::GameObject& g = e->CreateObject("Card_" + data->weaponName);
    // Inactive until the data, stats and handler are set, since the card reads them when it comes
    // up. A level or blueprint count that a test wants to start from must therefore be stored
    // before this call.
    g.SetActive(false);
    auto* handler = g.AddComponent<WeaponStateHandler>();
    auto* store = g.AddComponent<WeaponStore>();
    store->weaponStoreData = std::move(data);
    store->weaponInGameStatData = Stats();
    store->weaponStateHandler = handler;
    if (show) {
      g.SetActive(true);
      e->Step();
    }
    return *store;
  }
  // Adjusts by the difference, so going from 30 to 100 adds 70. It uses the ordinary gem change,
  // which the cards listen to, so an expanded card can switch state during this call.
  void SetGems(int n) { framework::GameEconomy::AdjustPlayerMoney(n - framework::GameEconomy::PlayerMoney()); }
  // Needs a card that was shown and has a current state; the pointer is not checked.
  S State(WeaponStore& c) { return c.StateHandler()->currentState()->Id(); }
};

TEST_F(WeaponStoreTest, FiveStepsFromLockedToTheMaximumLevel) {
  SetGems(10000);
  auto data = Weapon("Axe", 5);
  // Twice what the five steps need (5 * 10 = 50), so blueprints never stop an upgrade here.
  data->SetBlueprintCount(100);
  WeaponStore& axe = Card(data);
  EXPECT_EQ(axe.GetWeaponPrice(), "100");
  EXPECT_EQ(State(axe), S::Locked);
  axe.OnClickUnlockButton();
  EXPECT_EQ(axe.NextWeaponLevel(), 1);
  // The battle level counts from 0 while the stored level uses 0 for not owned, so an unlocked
  // weapon at stored level 1 fights at level 0.
  EXPECT_EQ(axe.CurrentWeaponLevel(), 0);
  EXPECT_EQ(axe.weaponInGameStatData->InGameStartLevel, 0);
  EXPECT_EQ(axe.GetWeaponPrice(), "200");
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 9900);
  EXPECT_EQ(data->blueprintCount, 90);
  // Takes the level from 1 to 5 for 200 + 300 + 400 + 500 = 1400 gems.
  for (int i = 0; i < 4; ++i) axe.OnClickUpgradeButton();
  EXPECT_EQ(axe.NextWeaponLevel(), 5);
  EXPECT_TRUE(axe.IsMaxLevel());
  EXPECT_EQ(axe.GetWeaponPrice(), "Max Level");
  // At the maximum there is no price[N] to read, so the queries give fixed answers: a full bar and
  // nothing required.
  EXPECT_EQ(axe.GetBlueprintFillAmount(), 1.f);
  EXPECT_EQ(axe.GetRequiredBlueprintCount(), 0);
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Axe"), 5);
  // A further upgrade takes nothing.
  const int before = framework::GameEconomy::PlayerMoney();
  EXPECT_FALSE(axe.LevelUp());
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), before);
}

TEST_F(WeaponStoreTest, UpgradingFromLevelTwoSendsTheNewLevelInItsEvent) {
  SetGems(10000);
  // Saved before the card is made, so the card starts as owned at level 2 and the click pays
  // price[2], 300 gems.
  framework::WeaponLevelSaver::Save("Axe", 2);
  auto data = Weapon("Axe", 5);
  data->SetBlueprintCount(50);
  WeaponStore& axe = Card(data);
  axe.OnClickUpgradeButton();
  bool found = false;
  // The event must carry the level reached, 3, not the level paid from. Records without an event
  // field compare as an empty string.
  for (const auto& r : engine::platform::AnalyticsLog::Of(*e).RecordsOf("game_analytics", "design"))
    found = found || r.data.value("event", "") == "upgraded-Axe_3";
  EXPECT_TRUE(found);
}

TEST_F(WeaponStoreTest, ALevelUpThatCannotSpendTheGemsChangesNothing) {
  SetGems(50);
  framework::WeaponLevelSaver::Save("Axe", 1);
  auto data = Weapon("Axe", 5);
  // Exactly the 10 blueprints the step needs, so only the gems fall short: 50 against price[1] =
  // 200.
  data->SetBlueprintCount(10);
  WeaponStore& axe = Card(data);
  // Starts after the card is up, so it holds only what the click logs.
  engine::log::Capture log;
  axe.OnClickUpgradeButton();
  EXPECT_EQ(axe.NextWeaponLevel(), 1);
  EXPECT_EQ(data->blueprintCount, 10) << "the blueprints are kept";
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Axe"), 1);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 50);
  EXPECT_TRUE(log.Contains("Not enough money"));
}

TEST_F(WeaponStoreTest, AStoredLevelPastAShorterPriceListIsTheMaximumLevel) {
  SetGems(10000);
  framework::WeaponLevelSaver::Save("Axe", 7);  // the remote list now has 3 steps
  auto data = Weapon("Axe", 3);
  // Plenty of gems and blueprints, so the refusals below can only come from the level being at the
  // maximum.
  data->SetBlueprintCount(99);
  WeaponStore& axe = Card(data);
  EXPECT_TRUE(axe.IsMaxLevel());
  EXPECT_FALSE(axe.CanBuy());
  EXPECT_FALSE(axe.HasEnoughBlueprint());
  EXPECT_EQ(axe.GetWeaponPrice(), "Max Level");
  EXPECT_EQ(State(axe), S::MaxLevel);
  EXPECT_FALSE(axe.LevelUp());
}

TEST_F(WeaponStoreTest, FillBarAndButtonVariantFollowGemsAndBlueprints) {
  struct Case {
    int gems, blueprints;
    float fill;
    bool fullColor;
  };
  // The first case gives 7 / 10 = 0.7 and the partial colour. The second has no gems yet shows a
  // full bar in the full colour: both follow the blueprints alone.
  for (const Case& c : {Case{1000, 7, 0.7f, false}, Case{0, 10, 1.f, true}, Case{1000, 10, 1.f, true}}) {
    SetGems(c.gems);
    // Blueprint counts are saved under the weapon's name, so each case gets a name of its own,
    // such as Spear1000_7.
    auto data = Weapon("Spear" + std::to_string(c.gems) + "_" + std::to_string(c.blueprints), 5);
    data->SetBlueprintCount(c.blueprints);
    WeaponStore& spear = Card(data);
    EXPECT_FLOAT_EQ(spear.GetBlueprintFillAmount(), c.fill) << c.gems << " " << c.blueprints;
    // The colour comparison gives a bool, which is then checked against the expected one.
    EXPECT_EQ(spear.GetBlueprintFillColor() == spear.blueprintFillbarFullFillColor, c.fullColor);
    EXPECT_EQ(spear.GetBlueprintText(), std::to_string(c.blueprints) + "/10");
  }
}

TEST_F(WeaponStoreTest, EquippingMovesTheEquippedLookAndTheBattleRecord) {
  SetGems(10000);
  framework::WeaponLevelSaver::Save("Axe", 1);
  framework::WeaponLevelSaver::Save("Bow", 1);
  WeaponStore& axe = Card(Weapon("Axe", 5));
  WeaponStore& bow = Card(Weapon("Bow", 5));
  axe.StateHandler()->OnButtonMainPressed();  // 4 -> 5
  EXPECT_EQ(State(axe), S::UnlockedExtended);
  axe.OnClickEquipButton();
  EXPECT_EQ(State(axe), S::EquippedExtended);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "Axe");
  // Compares shared pointers, so the battle record must hold this very object, not an equal copy.
  EXPECT_EQ(battle::EquippedWeapon::EquipedWeaponData, axe.weaponInGameStatData);
  axe.StateHandler()->OnButtonMainPressed();  // collapses: 7
  bow.StateHandler()->OnButtonMainPressed();  // 4 -> 5
  bow.OnClickEquipButton();
  // Equipping the bow unequips the axe, since only one weapon is equipped at a time. The axe was
  // collapsed beforehand, so it returns to the collapsed Unlocked state.
  EXPECT_EQ(State(axe), S::Unlocked);
  EXPECT_EQ(State(bow), S::EquippedExtended);
  EXPECT_EQ(manager->EquippedWeapon(), &bow);
}

TEST_F(WeaponStoreTest, TheGrantsRaiseToTheMaximumWithoutTakingAnything) {
  // With no gems and no blueprints no step could be paid for, so reaching level 5 shows that the
  // grants do not go through the paid level-up.
  SetGems(0);
  WeaponStore& axe = Card(Weapon("Axe", 5, battle::Rarity::Legendary));
  EXPECT_EQ(State(axe), S::Buy);
  axe.BuyLegendary();
  EXPECT_TRUE(axe.weaponStoreData->bought);
  EXPECT_EQ(axe.NextWeaponLevel(), 5);
  EXPECT_EQ(State(axe), S::MaxLevel);
  // An owned weapon below the maximum: the grant lifts it from 2 to 5 without setting bought.
  framework::WeaponLevelSaver::Save("Bow", 2);
  WeaponStore& bow = Card(Weapon("Bow", 5));
  bow.BuyWeapon();
  EXPECT_FALSE(bow.weaponStoreData->bought) << "already owned: only raised";
  EXPECT_EQ(bow.NextWeaponLevel(), 5);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 0);
}

TEST_F(WeaponStoreTest, TheFirstWeaponRuleMakesTheUnlockAffordableOnce) {
  SetGems(30);
  auto first = Weapon("Axe", 5);
  // Has to be set before the card is shown, because the rule is applied while the card comes up.
  manager->FirstWeapon = first;
  WeaponStore& axe = Card(first);
  EXPECT_EQ(first->blueprintCount, 10);
  // The gems are set to the price of the first step, not added to: 30 becomes 100, not 130.
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 100);
  EXPECT_TRUE(axe.CanBuy());
  EXPECT_EQ(e->settings().GetInt(WeaponStore::prefKeyFtuePlayed, 0), 1);

  // Short of gems and blueprints again, so a second application of the rule would show. The record
  // kept in the settings survives the restart and prevents it.
  SetGems(30);
  first->SetBlueprintCount(0);
  e.Restart();
  SetUp();
  manager->FirstWeapon = first;
  Card(first);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 30);
  EXPECT_EQ(first->blueprintCount, 0);
}

// The rule writes its record, the blueprints and the gems (emptied, then set to the price): a
// kill between the two gem writes leaves none of them, and the restarted menu applies it again.
TEST_F(WeaponStoreTest, TheFirstWeaponRuleKilledBetweenItsGemWritesIsAppliedWholeAfterTheRestart) {
  SetGems(30);
  auto first = Weapon("Axe", 5);
  // The body runs in a child process, so its objects and its subscription do not exist in the
  // parent. Only what the child managed to store could carry over to the checks after the restart.
  const int status = engine::test::RunInKilledChild([&] {
    manager->FirstWeapon = first;
    // Raised once the gems are emptied, before they are set to the price.
    framework::GameEconomy::OnPlayerMoneyUpdate.Subscribe([] { engine::test::KillNow(); });
    Card(first);
    // Reached only if the kill never happened; the exit code 4 then appears in the assertion's
    // message.
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
  e.Restart();
  // All three values are as before the child ran: the gems are neither emptied nor raised, and
  // without the record the rule may still run.
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 30);
  EXPECT_EQ(e->settings().GetInt(WeaponStore::prefKeyFtuePlayed, 0), 0);
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load("Axe"), 0);

  // The same steps without the kill: the rule now completes, taking gems from 30 to 100 and
  // blueprints from 0 to 10 and leaving its record.
  SetUp();
  manager->FirstWeapon = first;
  Card(first);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 100);
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load("Axe"), 10);
  EXPECT_EQ(e->settings().GetInt(WeaponStore::prefKeyFtuePlayed, 0), 1);
}

TEST_F(WeaponStoreTest, TheGemOfferOpenerNamesTheMissingBlueprints) {
  SetGems(1000);
  auto data = Weapon("Axe", 5);
  // The gems are ample and the blueprints are not, so the message names the missing cards: 10 - 3
  // = 7.
  data->SetBlueprintCount(3);
  WeaponStore& axe = Card(data);
  engine::GameObject& button = axe.gameObject().CreateChild("UnlockDisabled");
  auto* opener = button.AddComponent<GemPanelOpener>();
  opener->weaponStore = &axe;
  engine::log::Capture log;
  engine::ui::PointerEventData press;
  opener->OnPointerDown(press);
  EXPECT_TRUE(log.Contains("You need 7 cards to unlock!"));
}

TEST_F(WeaponStoreTest, EventsWithoutACurrentStateAreDropped) {
  engine::GameObject& g = e->CreateObject("Bare");
  // A handler with no card beside it and no state entered. Each event below has to return without
  // using the missing state.
  auto* handler = g.AddComponent<WeaponStateHandler>();
  handler->OnUnlock();
  handler->OnUpgrade();
  handler->OnEquip();
  handler->OnUnequip();
  handler->OnBuy();
  handler->OnGemBought(true);
  handler->OnButtonMainPressed();
  EXPECT_EQ(handler->currentState(), nullptr);
}

TEST_F(WeaponStoreTest, AGemChangeMovesOnlyAnExpandedCard) {
  SetGems(0);
  auto data = Weapon("Axe", 5);
  data->SetBlueprintCount(10);
  WeaponStore& axe = Card(data);
  // The card is still collapsed, so the gem change leaves it in Locked.
  axe.SwitchStateOnGemChange();
  EXPECT_EQ(State(axe), S::Locked);
  axe.StateHandler()->OnButtonMainPressed();
  EXPECT_EQ(State(axe), S::LockedExtended);
  SetGems(100);
  // The gem change above already reaches the card; this direct call has to leave it in the same
  // state.
  axe.SwitchStateOnGemChange();
  EXPECT_EQ(State(axe), S::UnlockableExtended);
}

}  // namespace
}  // namespace menu

namespace menu {
namespace {

// Unlike the test before, nothing here calls SwitchStateOnGemChange: the card has to react to the
// gem change by itself.
TEST_F(WeaponStoreTest, GemsArrivingMoveTheExpandedCardAndItsOwnSpendLeavesItToItsEvent) {
  // Blueprints enough, gems short: the unlock becomes affordable when gems arrive.
  SetGems(0);
  auto axeData = Weapon("Axe", 5);
  axeData->SetBlueprintCount(10);
  WeaponStore& axe = Card(axeData);
  axe.StateHandler()->OnButtonMainPressed();
  ASSERT_EQ(State(axe), S::LockedExtended);
  // Exactly price[0], so the unlock that follows brings the balance back to 0.
  SetGems(100);
  EXPECT_EQ(State(axe), S::UnlockableExtended);
  // Unlocking spends every gem; the card follows its unlock, not the empty balance.
  axe.OnClickUnlockButton();
  EXPECT_EQ(axe.NextWeaponLevel(), 1);
  // If the card reacted to its own spending, the empty balance could move it before the unlock
  // event arrives. LevelUp holds that reaction off until it is done.
  EXPECT_EQ(State(axe), S::UnlockedExtended);

  // The equipped card one step below the maximum: gems arrive, the upgrade takes it to the
  // maximum level's equipped look, with no upgrade button left.
  framework::WeaponLevelSaver::Save("Bow", 4);
  // Stored level 4 of 5 leaves one step, price[4] = 500 gems and 10 blueprints, which the amounts
  // below match exactly.
  auto bowData = Weapon("Bow", 5);
  bowData->SetBlueprintCount(10);
  SetGems(0);
  WeaponStore& bow = Card(bowData);
  bow.StateHandler()->OnButtonMainPressed();
  ASSERT_EQ(State(bow), S::UnlockedExtended);
  bow.OnClickEquipButton();
  ASSERT_EQ(State(bow), S::EquippedExtended);
  SetGems(500);
  // Equipped and now affordable, so the expanded card moves to its upgradable form while staying
  // equipped.
  EXPECT_EQ(State(bow), S::EquippedUpgradableExtended);
  bow.OnClickUpgradeButton();
  EXPECT_TRUE(bow.IsMaxLevel());
  // The upgrade also empties the balance, yet the card ends in the state chosen for level 5 and
  // remains equipped.
  EXPECT_EQ(State(bow), S::MaxLevelEquipped);
}

}  // namespace
}  // namespace menu
