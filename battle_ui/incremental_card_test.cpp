/*
 * The tests build cards by hand on a test engine and check them against one shared IncrementalData
 * priced from 100 gems in steps of 50. The fixture sets up the gem counter and the data, MakeCard
 * wires a card around that data, and SetGems moves the balance. Results are read from what a card
 * shows and from the stored index and balance. Where a test looks at a card's first appearance,
 * index and gems are set before the card is made.
 */
#include "battle_ui/incremental_card.h"

#include <gtest/gtest.h>

#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {
namespace {

using engine::GameObject;
using engine::Ref;

class IncrementalCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& screen = e->CreateObject("InGameUI");
    screen.AddComponent<InGameUIManager>();
    auto& counter = screen.CreateChild("Gems");
    counter.AddComponent<engine::ui::Text>();
    gems = counter.AddComponent<framework::CurrencyUI>();
    data = std::make_shared<IncrementalData>();
    data->upgradeType = UpgradeType::Income;
    data->startPrice = 100;
    data->increaseValue = 50;
  }
  static void SetGems(int g) { framework::GameEconomy::AdjustPlayerMoney(g - framework::GameEconomy::PlayerMoney()); }

  // Builds a card around the fixture's shared data. barObjects counts only for
  // IncrementalLevelBar; a plain card ignores it.
  template <class Card>
  Card* MakeCard(int barObjects = 0) {
    auto& o = e->CreateObject("Card");
    // Keeps the object inactive until the references are filled, so the card is enabled with its
    // button, texts and data already in place.
    o.SetActive(false);
    auto* card = o.AddComponent<Card>();
    card->currencyButton = Ref<engine::ui::Button>(o.AddComponent<engine::ui::Button>());
    card->disabledCard = Ref<GameObject>(&o.CreateChild("Disabled"));
    card->priceText = Ref<engine::ui::Text>(o.CreateChild("Price").AddComponent<engine::ui::Text>());
    card->closeOnMax.push_back(Ref<GameObject>(&o.CreateChild("PriceRow")));
    card->maxText = Ref<GameObject>(&o.CreateChild("Max"));
    card->incrementalData = data;
    if constexpr (std::is_same_v<Card, IncrementalLevelBar>) {
      for (int i = 0; i < barObjects; ++i) card->levelBarObjects.push_back(Ref<GameObject>(&o.CreateChild("Bar")));
    }
    o.SetActive(true);
    return card;
  }

  engine::test::TestEngine e;
  framework::CurrencyUI* gems = nullptr;
  std::shared_ptr<IncrementalData> data;
};

TEST_F(IncrementalCardTest, PricesFollowTheTriangularStepsAndTheValueClampsToTheTopLevel) {
  // For i = 3 the price is 100 + 50 * 3 * 4 / 2 = 400.
  const int expected[] = {100, 150, 250, 400, 600};
  for (int i = 0; i < 5; ++i) {
    data->SetCurrentIndex(i);
    EXPECT_EQ(data->CalculatePrice(), expected[i]) << i;
  }
  EXPECT_EQ(e->settings().GetInt("UpgradeIndex_Income"), 4);
  // Index 9 lies past the five default values, so the last of them, 25, has to come back.
  data->SetCurrentIndex(9);
  EXPECT_EQ(data->CurrentValue(), 25);
}

TEST_F(IncrementalCardTest, BuyingSpendsTheShownPriceRaisesTheIndexAndShowsTheNext) {
  SetGems(1000);
  auto* card = MakeCard<IncrementalCard>();
  int raised = 0;
  card->OnCurrency([&] { ++raised; });
  EXPECT_FALSE(card->disabledCard->activeSelf());
  EXPECT_EQ(card->priceText->text(), "100");
  card->currencyButton->onClick.Invoke();
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 900);
  EXPECT_EQ(data->CurrentIndex(), 1);
  EXPECT_EQ(card->priceText->text(), "150");
  EXPECT_EQ(raised, 1);
  card->OnCurrency([&] { raised += 10; });  // replaces the first action
  // Buys directly, without the button: the second price of 150 leaves 750. Had the first action
  // stayed subscribed, raised would end at 12 instead of 11.
  card->CurrencyPurchase();
  EXPECT_EQ(raised, 11);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 750);
}

TEST_F(IncrementalCardTest, AGreyedCardOnlyShakesAndAnUnpaidPurchaseKeepsTheLevel) {
  SetGems(50);
  auto* card = MakeCard<IncrementalCard>();
  EXPECT_TRUE(card->disabledCard->activeSelf());
  card->CurrencyPurchase();
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 50);
  EXPECT_EQ(data->CurrentIndex(), 0);

  // Gems gone between the check and the press: nothing paid, nothing stored.
  SetGems(1000);
  EXPECT_FALSE(card->disabledCard->activeSelf());
  framework::GameEconomy::AdjustPlayerMoney(-990);  // no update event: the card still looks buyable
  // Takes the cover off by hand so that the card looks buyable whatever the balance change did to
  // it; 10 gems now face a price of 100.
  card->disabledCard->SetActive(false);
  card->CurrencyPurchase();
  EXPECT_EQ(data->CurrentIndex(), 0);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 10);
}

TEST_F(IncrementalCardTest, TheTopLevelMaxesThePlainCardAndTheBarOneLevelEarlier) {
  // Far more gems than the prices here, so the grey cover below comes from the top level and not
  // from a lack of money.
  SetGems(100000);
  data->SetCurrentIndex(5);
  auto* card = MakeCard<IncrementalCard>();
  EXPECT_TRUE(card->maxedOut);
  EXPECT_TRUE(card->maxText->activeSelf());
  EXPECT_FALSE(card->closeOnMax[0]->activeSelf());
  EXPECT_TRUE(card->disabledCard->activeSelf());

  data->SetCurrentIndex(4);
  auto* bar = MakeCard<IncrementalLevelBar>(5);
  EXPECT_TRUE(bar->maxedOut);
  int lit = 0;
  for (auto& o : bar->levelBarObjects) lit += o->activeSelf() ? 1 : 0;
  EXPECT_EQ(lit, 4);

  data->SetCurrentIndex(1);
  auto* shortBar = MakeCard<IncrementalLevelBar>(3);  // fewer objects than levels: logged, untouched
  EXPECT_FALSE(shortBar->maxedOut);
  EXPECT_TRUE(shortBar->levelBarObjects[0]->activeSelf());
}

TEST_F(IncrementalCardTest, TheManagerMapsEachTypeToItsCardAndData) {
  auto* card = MakeCard<IncrementalCard>();
  auto& o = e->CreateObject("Upgrades");
  o.SetActive(false);
  auto* manager = o.AddComponent<IncrementalManager>();
  // The list has to be filled before the object is switched on, so that the manager finds the card
  // when it wakes.
  manager->incrementalList.push_back(Ref<IncrementalCard>(card));
  o.SetActive(true);
  EXPECT_EQ(manager->GetUpgradeCard(UpgradeType::Income), card);
  EXPECT_EQ(manager->GetUpgradeData(UpgradeType::Income), data);
  EXPECT_EQ(manager->GetUpgradeCard(UpgradeType::Add), nullptr);
}

}  // namespace
}  // namespace battle_ui
