/*
 * Exercises the list helpers, the marble bag and the enum-indexed container. Cases that draw
 * random numbers or expect logged errors first build a TestEngine, since the helpers draw from the
 * current engine's random source. A fixed seed makes the draws repeatable, so the statistical case
 * gives the same counts on each run.
 */
#include "framework/extensions/enumerable_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/test_support.h"
#include "framework/core/enum_data_container.h"
#include "framework/extensions/marble_bag.h"

namespace framework {
namespace {

const std::vector<int> kFive = {10, 20, 30, 40, 50};

TEST(EnumerableExtensionsTest, ClampIndexRepeatsTheEnds) {
  EXPECT_EQ(EnumerableExtensions::ClampIndex(kFive, -3), 10);
  EXPECT_EQ(EnumerableExtensions::ClampIndex(kFive, 2), 30);
  EXPECT_EQ(EnumerableExtensions::ClampIndex(kFive, 99), 50);
  // A std::array goes through the same template, which needs only std::size and std::begin.
  std::array<int, 2> arr = {1, 2};
  EXPECT_EQ(EnumerableExtensions::ClampIndex(arr, 5), 2);
}

TEST(EnumerableExtensionsTest, ModWrapsBothWays) {
  // 7 % 5 is 2, the third element.
  EXPECT_EQ(EnumerableExtensions::Mod(kFive, 7), 30);
  EXPECT_EQ(EnumerableExtensions::Mod(kFive, 5), 10);
  // -1 % 5 is -1 in C++, so the count is added to reach index 4, the last element.
  EXPECT_EQ(EnumerableExtensions::Mod(kFive, -1), 50);
}

TEST(EnumerableExtensionsTest, EmptyListsLogAnErrorInsteadOfReadingPastTheEnd) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  const std::vector<int> none;
  // The fallback element is a value-initialized int, hence 0 in all three checks.
  EXPECT_EQ(EnumerableExtensions::ClampIndex(none, 0), 0);
  EXPECT_EQ(EnumerableExtensions::Mod(none, 3), 0);
  EXPECT_EQ(EnumerableExtensions::RandomItem(none), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot select a random item from an empty array"));
  std::vector<int> still;
  // Shuffle's loop starts at n = 0 and ends at once, so it makes no draw.
  EnumerableExtensions::Shuffle(still);
}

TEST(EnumerableExtensionsTest, RandomDrawsFollowTheEnginesSeed) {
  auto draw = [](std::uint64_t seed) {
    // Each call gets a fresh engine, so earlier draws cannot shift the sequence. The shuffle and
    // the picks share one source, so their order here matters too.
    engine::test::TestEngine e(seed);
    std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8};
    EnumerableExtensions::Shuffle(order);
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i) picks.push_back(EnumerableExtensions::RandomItem(kFive));
    return std::make_pair(order, picks);
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  auto [order, picks] = draw(3);
  // Sorting must restore 1 to 8, which shows that the shuffle only moves elements and neither
  // loses nor repeats one.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (int p : picks) EXPECT_NE(std::find(kFive.begin(), kFive.end(), p), kFive.end());
}

TEST(EnumerableExtensionsTest, RandomItemReachesEveryElementEvenly) {
  engine::test::TestEngine e(11);
  std::map<int, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[EnumerableExtensions::RandomItem(kFive)];
  ASSERT_EQ(counts.size(), 5u);
  // 5000 draws over five values average 1000 each with a standard deviation of about 28, so 150
  // leaves a wide margin.
  for (auto [value, n] : counts) EXPECT_NEAR(n, 1000, 150) << value;
}

TEST(MarbleBagTest, YieldsEachElementOnceThenNothing) {
  engine::test::TestEngine e;
  std::vector<std::string> cards = {"fire", "ice", "bolt"};
  MarbleBag<std::string> bag(cards);
  std::vector<std::string> drawn;
  for (int i = 0; i < 3; ++i) {
    auto c = bag.PickRandom();
    ASSERT_TRUE(c);
    drawn.push_back(*c);
  }
  EXPECT_EQ(bag.PickRandom(), std::nullopt);
  EXPECT_TRUE(cards.empty());  // the caller's list is consumed
  // The draw order depends on the seed, so the picks are sorted before comparing.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"bolt", "fire", "ice"}));
}

enum class Rarity { Common, Rare, Epic, Legendary };

TEST(EnumDataContainerTest, IndexesByMemberOrder) {
  engine::test::TestEngine e;
  EnumDataContainer<std::string, Rarity> names{{"grey", "blue", "purple", "gold"}};
  EXPECT_EQ(names.Length(), 4);
  EXPECT_EQ(names[2], "purple");
  EXPECT_EQ(names[Rarity::Legendary], "gold");
  EXPECT_EQ((EnumDataContainer<std::string, Rarity>::GetEnumType(1)), Rarity::Rare);
  engine::log::Capture log;
  // The valid indexes are 0 to 3; index 4 yields an empty string and a logged error.
  EXPECT_EQ(names[4], "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no entry 4"));
}

}  // namespace
}  // namespace framework
