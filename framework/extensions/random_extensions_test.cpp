/*
 * Draws names, weighted picks, strings, positions and directions and checks them against the name
 * tables, the weights and the ranges asked for. The tests that draw first create an engine, since
 * the helpers take their random numbers from the current one; its number is the seed, so a run
 * repeats its draws.
 */
#include "framework/extensions/random_extensions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/test_support.h"

namespace framework {
namespace {

TEST(RandomExtensionsTest, NameTablesHaveTheirFixedSizes) {
  EXPECT_EQ(RandomExtensions::MaleNames().size(), 77u);
  EXPECT_EQ(RandomExtensions::FemaleNames().size(), 140u);
  EXPECT_EQ(RandomExtensions::TownNames().size(), 126u);
}

// The second argument must be false, or the male list could be drawn too.
TEST(RandomExtensionsTest, FemaleNameWithAnInitial) {
  engine::test::TestEngine e(5);
  const auto& female = RandomExtensions::FemaleNames();
  for (int i = 0; i < 50; ++i) {
    std::string n = RandomExtensions::GetRandomName(false, false, true);
    // Shortest form possible: a one-letter name, a blank, an initial and a point.
    ASSERT_GE(n.size(), 4u);
    EXPECT_EQ(n.substr(n.size() - 3, 1), " ");
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(n[n.size() - 2])));
    EXPECT_EQ(n.back(), '.');
    // Cutting the last three characters leaves the bare table entry.
    EXPECT_NE(std::find(female.begin(), female.end(), n.substr(0, n.size() - 3)), female.end()) << n;
  }
  const auto& male = RandomExtensions::MaleNames();
  std::string m = RandomExtensions::GetRandomName(true, false);
  EXPECT_NE(std::find(male.begin(), male.end(), m), male.end());
}

TEST(RandomExtensionsTest, WeightedPickFollowsTheWeights) {
  engine::test::TestEngine e(9);
  std::vector<char> items = {'a', 'b', 'c'};
  int a = 0, b = 0;
  for (int i = 0; i < 4000; ++i) {
    // Weights 1, 0 and 3 sum to 4, so draw 0 picks a, draws 1 to 3 pick c, and b is never reached.
    char c = RandomExtensions::GetWeightedRandomItem(items, {1, 0, 3});
    a += c == 'a';
    b += c == 'b';
  }
  EXPECT_EQ(b, 0);
  // A quarter of 4000 is 1000; the tolerance is over four standard deviations (about 27 each).
  EXPECT_NEAR(a, 1000, 120);
  EXPECT_EQ(RandomExtensions::GetWeightedRandomItem(items, {0, 0, 0}), 'a');
}

TEST(RandomExtensionsTest, DrawsStayInTheirRanges) {
  engine::test::TestEngine e(3);
  for (int i = 0; i < 200; ++i) {
    std::string s = RandomExtensions::GetRandomString(6);
    ASSERT_EQ(s.size(), 6u);
    for (char c : s) EXPECT_NE(std::string(RandomExtensions::kStringAlphabet).find(c), std::string::npos);
    auto p = RandomExtensions::GetRandomPositionWithinRectangle(-1, 1, 2, 3);
    EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= 2 && p.y <= 3 && p.z == 0);
    auto d = RandomExtensions::GetRandomDirXZ();
    EXPECT_EQ(d.y, 0);
    EXPECT_TRUE(d.Magnitude() == 0 || std::abs(d.Magnitude() - 1) < 1e-4f);
  }
  // Draws run from 0 to 99: all lie below 100, none below 0.
  EXPECT_TRUE(RandomExtensions::TestChance(100));
  EXPECT_FALSE(RandomExtensions::TestChance(0));
}

}  // namespace
}  // namespace framework
