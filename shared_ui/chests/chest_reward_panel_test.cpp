/*
 * Checks the chest card draw over many seeds and feeds the static helpers fixed values. The card
 * tests build a Draw, which holds an engine, a panel and one chest, then seed it, set a rarity if
 * needed and ask for cards. Some use a wide pool in which no rarity runs out, others a tiny pool
 * that forces the fallback or the game's own weapon list. Two more go through the chest itself to
 * check sorting and crediting.
 */
#include "shared_ui/chests/chest_reward_panel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "shared_ui/chests/chest_button.h"

namespace shared_ui {
namespace {

using battle::Rarity;
using battle::WeaponStoreData;

std::shared_ptr<WeaponStoreData> Weapon(const std::string& name, Rarity r) {
  auto w = std::make_shared<WeaponStoreData>();
  w->weaponName = name;
  w->rarity = r;
  return w;
}

// Four weapons of each of Common, Rare and Epic, so no draw runs out of a rarity.
std::shared_ptr<battle::WeaponStoreDataList> WidePool() {
  auto list = std::make_shared<battle::WeaponStoreDataList>();
  // Twelve weapons in all: even four Epic cards in one chest leave no roll without a match, so a
  // weapon's rarity tells which row was rolled. The index keeps names unique.
  for (Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Epic})
    for (int i = 0; i < 4; ++i) list->WeaponStoreDatas.push_back(Weapon(battle::RarityName(r) + std::to_string(i), r));
  return list;
}

// Rows must stand in rarity order, because a fixed rarity indexes straight into them while a roll
// walks them from the front.
std::shared_ptr<CardProbabilitySO> Table(std::vector<CardProbability> rows) {
  auto t = std::make_shared<CardProbabilitySO>();
  t->cardProbability = std::move(rows);
  return t;
}

// The built-in tables, as the assets hold them.
std::shared_ptr<CardProbabilitySO> CommonChestTable() {
  return Table({{Rarity::Common, 0.8f, 4, 6}, {Rarity::Rare, 0.15f, 1, 4}, {Rarity::Epic, 0.05f, 1, 2}});
}
std::shared_ptr<CardProbabilitySO> EpicChestTable() {
  return Table({{Rarity::Common, 0.1f, 4, 6}, {Rarity::Rare, 0.3f, 1, 4}, {Rarity::Epic, 0.6f, 1, 2}});
}
std::shared_ptr<CardProbabilitySO> RareChestTable() {
  return Table({{Rarity::Common, 0.15f, 4, 6}, {Rarity::Rare, 0.7f, 2, 4}, {Rarity::Epic, 0.15f, 1, 2}});
}

// One scene serves many trials, since SetCards works on its own copy of the weapon list and each
// draw starts from the full pool again.
struct Draw {
  engine::test::TestEngine e;
  ChestRewardPanel* panel = nullptr;
  ChestButton* chest = nullptr;

  explicit Draw(std::uint64_t seed, std::shared_ptr<battle::WeaponStoreDataList> pool = WidePool()) : e(seed) {
    engine::GameObject& root = e->CreateObject("Chests");
    panel = root.AddComponent<ChestRewardPanel>();
    panel->weaponStoreDataList = std::move(pool);
    chest = root.CreateChild("Chest").AddComponent<ChestButton>();
    e->Step();
  }
  // Rarity settings of the trial before could force the first card of the next, so they go back to
  // an unfixed Common.
  void Seed(std::uint64_t seed) {
    e->random().Seed(seed);
    chest->hasSpecificRarity = false;
    chest->ChestRarity = Rarity::Common;
  }
  // Returns the panel's cards in draw order and leaves the chest's own RewardCards alone; a fixed
  // rarity must be set after Seed and before this call.
  std::vector<RewardCard> Cards(std::shared_ptr<CardProbabilitySO> table, int count = 4) {
    chest->_cardProbabilitySo = std::move(table);
    chest->cardCount = count;
    return panel->SetCards(*chest);
  }
};

// These bounds match the common chest's table, and fit a card only while no fallback happens,
// because the count comes from the rolled row and not from the weapon.
int RowMin(Rarity r) { return r == Rarity::Common ? 4 : 1; }
int RowMaxIncluded(Rarity r) { return r == Rarity::Common ? 5 : r == Rarity::Rare ? 3 : 1; }

TEST(ChestCardDraw, ACommonChestDrawsFourDifferentWeaponsWithTheirRowsCounts) {
  std::set<Rarity> seen;
  Draw d(1);
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    d.Seed(seed);
    std::vector<RewardCard> cards = d.Cards(CommonChestTable());
    ASSERT_EQ(cards.size(), 4u) << "seed " << seed;
    std::set<std::string> names;
    for (const RewardCard& c : cards) {
      ASSERT_TRUE(c.WeaponStoreData);
      names.insert(c.WeaponStoreData->weaponName);
      const Rarity r = c.WeaponStoreData->rarity;
      seen.insert(r);
      EXPECT_GE(c.Count, RowMin(r)) << battle::RarityName(r);
      EXPECT_LE(c.Count, RowMaxIncluded(r)) << battle::RarityName(r) << ": the count bound is excluded";
    }
    EXPECT_EQ(names.size(), 4u) << "a weapon came twice in one chest, seed " << seed;
  }
  EXPECT_EQ(seen.size(), 3u) << "every row is reached";
}

TEST(ChestCardDraw, AnEpicChestWithItsRarityForcesItsFirstCardOnly) {
  int laterNonEpic = 0;
  Draw d(1);
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    d.Seed(seed);
    d.chest->SetChestRarity(Rarity::Epic);
    std::vector<RewardCard> cards = d.Cards(EpicChestTable());
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0].WeaponStoreData->rarity, Rarity::Epic) << "seed " << seed;
    EXPECT_EQ(cards[0].Count, 1);
    // 180 later cards with an Epic share of 0.6 leave about 72 of other rarities; zero would mean
    // the forcing spread past the first card.
    for (std::size_t i = 1; i < cards.size(); ++i) laterNonEpic += cards[i].WeaponStoreData->rarity != Rarity::Epic;
  }
  EXPECT_GT(laterNonEpic, 0) << "the other cards follow the table";
}

TEST(ChestCardDraw, WithoutAFixedRarityTheFirstCardIsRolledLikeTheOthers) {
  std::set<Rarity> firsts;
  Draw d(1);
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    d.Seed(seed);
    // A rarity alone must not force a row: if it did, each first card would be Rare and the set
    // would hold one entry.
    d.chest->ChestRarity = Rarity::Rare;  // hasSpecificRarity stays false
    firsts.insert(d.Cards(RareChestTable())[0].WeaponStoreData->rarity);
  }
  EXPECT_GT(firsts.size(), 1u);
}

TEST(ChestCardDraw, ALegendaryChestsFirstCardFallsBackToTheRollForItsMissingRow) {
  std::set<Rarity> firsts;
  Draw d(1);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    d.Seed(seed);
    // Legendary's number lies past the three rows, so CreateCard finds no fixed row and uses the
    // value it already rolled.
    d.chest->SetChestRarity(Rarity::Legendary);
    std::vector<RewardCard> cards = d.Cards(EpicChestTable());
    ASSERT_EQ(cards.size(), 4u);
    firsts.insert(cards[0].WeaponStoreData->rarity);
  }
  EXPECT_GT(firsts.size(), 1u);
  EXPECT_FALSE(firsts.count(Rarity::Legendary));
}

TEST(ChestCardDraw, ARollLandsOnTheFirstRowWhoseRunningShareReachesIt) {
  auto table = CommonChestTable();
  const CardProbability& common = table->cardProbability[0];
  const CardProbability& rare = table->cardProbability[1];
  const CardProbability& epic = table->cardProbability[2];
  struct Case {
    float v;
    const CardProbability* row;
  } cases[] = {
      {0.f, &common},
      {0.8f, &common},  // the boundary belongs to the row below it
      {std::nextafter(0.8f, 1.f), &rare},
      {0.9f, &rare},
      {0.99f, &epic},
      {1.f, &epic},
  };
  // The running shares are 0.8, 0.95 and 1: a roll of 0.9 passes the first and stops at the
  // second, and 0.99 needs the third.
  for (const Case& c : cases) EXPECT_EQ(ChestRewardPanel::PickRow(*table, c.v), c.row) << "v = " << c.v;

  auto shortTable = Table({{Rarity::Common, 0.3f, 4, 6}, {Rarity::Rare, 0.2f, 1, 4}});
  EXPECT_EQ(ChestRewardPanel::PickRow(*shortTable, 0.6f), nullptr) << "shares below the roll reach no row";
  // Only as many rows as there are rarities are walked.
  auto longTable = Table({{Rarity::Common, 0}, {Rarity::Common, 0}, {Rarity::Common, 0}, {Rarity::Common, 0},
                          {Rarity::Rare, 1}});
  // The fifth row alone has a share, but the walk stops after four rows with a sum of 0.
  EXPECT_EQ(ChestRewardPanel::PickRow(*longTable, 0.5f), nullptr);
}

TEST(ChestCardDraw, ACountRunsFromItsMinimumToBelowItsBoundAndAnEmptyRangeGivesTheMinimum) {
  // DrawCount is static yet takes its random source from the current engine, so one has to exist.
  engine::test::TestEngine e;
  struct Case {
    int min, max;
    std::set<int> allowed;
  } cases[] = {{4, 6, {4, 5}}, {1, 2, {1}}, {3, 3, {3}}, {5, 2, {5}}, {0, 1, {0}}};
  for (const Case& c : cases) {
    std::set<int> got;
    for (int i = 0; i < 200; ++i) got.insert(ChestRewardPanel::DrawCount({Rarity::Common, 1, c.min, c.max}));
    // Equal sets mean no value outside the range came up and no allowed one was missed, which 200
    // draws make all but certain.
    EXPECT_EQ(got, c.allowed) << c.min << ".." << c.max;
  }
}

TEST(ChestCardDraw, ARarityThatRunsOutFallsBackToACommonWeaponWithItsRowsCount) {
  auto pool = std::make_shared<battle::WeaponStoreDataList>();
  // Two Epic weapons for three Epic rolls: the third card finds none left and takes a Common one.
  pool->WeaponStoreDatas = {Weapon("E1", Rarity::Epic), Weapon("C1", Rarity::Common), Weapon("E2", Rarity::Epic),
                            Weapon("C2", Rarity::Common)};
  Draw d(7, pool);
  std::vector<RewardCard> cards = d.Cards(Table({{Rarity::Common, 0, 4, 6}, {Rarity::Rare, 0, 1, 4}, {Rarity::Epic, 1, 1, 2}}), 3);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].WeaponStoreData->rarity, Rarity::Epic);
  EXPECT_EQ(cards[1].WeaponStoreData->rarity, Rarity::Epic);
  EXPECT_EQ(cards[2].WeaponStoreData->rarity, Rarity::Common);
  EXPECT_EQ(cards[2].Count, 1) << "the epic row's count";
}

TEST(ChestCardDraw, CardsWithoutAWeaponAreLeftOut) {
  {
    Draw d(3);
    EXPECT_TRUE(d.Cards(Table({{Rarity::Common, 0, 4, 6}, {Rarity::Rare, 0, 1, 4}})).empty())
        << "shares that sum to 0 reach no row";
  }
  {
    auto pool = std::make_shared<battle::WeaponStoreDataList>();
    pool->WeaponStoreDatas = {Weapon("C1", Rarity::Common), Weapon("C2", Rarity::Common), Weapon("C3", Rarity::Common)};
    Draw d(3, pool);
    std::vector<RewardCard> cards = d.Cards(Table({{Rarity::Common, 1, 4, 6}}), 5);
    EXPECT_EQ(cards.size(), 3u) << "more cards than weapons";
    for (const RewardCard& c : cards) EXPECT_TRUE(c.WeaponStoreData);
  }
  {
    auto pool = std::make_shared<battle::WeaponStoreDataList>();
    pool->WeaponStoreDatas = {Weapon("L1", Rarity::Legendary), Weapon("R1", Rarity::Rare)};
    Draw d(3, pool);
    // The first Common roll finds no Common weapon and takes R1; the second has just L1 left,
    // which the fallback does not look for, so its card is dropped.
    std::vector<RewardCard> cards = d.Cards(Table({{Rarity::Common, 1, 4, 6}}), 2);
    ASSERT_EQ(cards.size(), 1u) << "a Legendary weapon never stands in for another rarity";
    EXPECT_EQ(cards[0].WeaponStoreData->weaponName, "R1");
    EXPECT_GE(cards[0].Count, 4) << "the Common row's count";
    EXPECT_LE(cards[0].Count, 5);
  }
}

// The game's weapon list holds two Common weapons, two Rare, one Epic and one Legendary: every
// chest still draws its four cards, four different weapons, never the Legendary one.
TEST(ChestCardDraw, EveryChestDrawsItsFullCountFromTheBuiltInWeaponList) {
  Draw d(1, nullptr);
  d.panel->Awake();
  ASSERT_TRUE(d.panel->weaponStoreDataList);
  struct Case {
    const char* name;
    std::shared_ptr<CardProbabilitySO> table;
    bool specific;
    Rarity rarity;
  };
  const Case cases[] = {{"common", CommonChestTable(), false, Rarity::Common},
                        {"rare", RareChestTable(), true, Rarity::Rare},
                        {"epic", EpicChestTable(), true, Rarity::Epic},
                        {"epic, rolled", EpicChestTable(), false, Rarity::Epic}};
  for (const Case& c : cases)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      d.Seed(seed);
      d.chest->hasSpecificRarity = c.specific;
      d.chest->ChestRarity = c.rarity;
      std::vector<RewardCard> cards = d.Cards(c.table);
      // Five weapons are below Legendary, enough for four cards: four Common rolls take both
      // Common weapons, then both Rare ones, and four Epic rolls take the Epic, both Common and
      // one Rare.
      ASSERT_EQ(cards.size(), 4u);
      std::set<std::string> names;
      for (const RewardCard& card : cards) {
        ASSERT_TRUE(card.WeaponStoreData);
        EXPECT_NE(card.WeaponStoreData->rarity, Rarity::Legendary);
        names.insert(card.WeaponStoreData->weaponName);
      }
      EXPECT_EQ(names.size(), 4u);
    }
}

TEST(ChestCardDraw, AChestKeepsItsCardsSortedByRarityInDrawOrderWithinARarity) {
  int mixed = 0;
  Draw d(1);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    d.Seed(seed);
    std::vector<RewardCard> drawn = d.Cards(EpicChestTable());
    // The same seed and the same unfixed rarity make the chest's own draw repeat this one, so its
    // stored list can be compared with the raw draw order.
    d.Seed(seed);
    d.chest->_cardProbabilitySo = EpicChestTable();
    d.chest->SetRewardCards();
    const std::vector<RewardCard>& kept = d.chest->RewardCards;
    ASSERT_EQ(kept.size(), drawn.size());
    // One pass over the draw per rarity acts as a stable sort: Epic, Common A, Rare, Common B
    // becomes Common A, Common B, Rare, Epic.
    std::vector<std::string> expected;
    for (Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Epic})
      for (const RewardCard& c : drawn)
        if (c.WeaponStoreData->rarity == r) expected.push_back(c.WeaponStoreData->weaponName);
    std::vector<std::string> got;
    for (const RewardCard& c : kept) got.push_back(c.WeaponStoreData->weaponName);
    EXPECT_EQ(got, expected) << "seed " << seed;
    // Counts seeds whose draw was not already in rarity order; without one, a chest that never
    // sorted would pass.
    mixed += got != std::vector<std::string>{drawn[0].WeaponStoreData->weaponName, drawn[1].WeaponStoreData->weaponName,
                                              drawn[2].WeaponStoreData->weaponName, drawn[3].WeaponStoreData->weaponName};
  }
  EXPECT_GT(mixed, 0) << "some draws came out of order";
}

TEST(ChestCardDraw, CreditedBlueprintsStopAtTheIntegerLimit) {
  // A remote bound of 2147483647 only has to be above the smallest count.
  auto pool = std::make_shared<battle::WeaponStoreDataList>();
  pool->WeaponStoreDatas.push_back(Weapon("Axe", Rarity::Common));
  Draw d(3, pool);
  // The balance starts 10 below the limit, so adding a count of INT_MAX - 1 cannot fit in an int.
  d.e->settings().SetInt("Axe_Blueprint", INT_MAX - 10);
  d.chest->_cardProbabilitySo = Table({{Rarity::Common, 1.0f, INT_MAX - 1, INT_MAX}});
  d.chest->cardCount = 1;
  d.chest->SetRewardCards();
  ASSERT_EQ(d.chest->RewardCards.size(), 1u);
  EXPECT_EQ(d.chest->RewardCards[0].Count, INT_MAX - 1);
  d.chest->EarnRewardCards();
  EXPECT_EQ(d.e->settings().GetInt("Axe_Blueprint"), INT_MAX);
  // Crediting the same cards again starts from the limit itself and must leave it unchanged.
  d.chest->EarnRewardCards();
  EXPECT_EQ(d.e->settings().GetInt("Axe_Blueprint"), INT_MAX);
}

TEST(ChestCardDraw, TheBuiltInWeaponListIsTheDrawPool) {
  Draw d(5, nullptr);
  // Awake returns at once when a list is set, so clearing it makes the load run here.
  d.panel->weaponStoreDataList = nullptr;
  d.panel->Awake();
  ASSERT_TRUE(d.panel->weaponStoreDataList);
  std::vector<RewardCard> cards = d.Cards(RareChestTable());
  EXPECT_FALSE(cards.empty());
}

}  // namespace
}  // namespace shared_ui
