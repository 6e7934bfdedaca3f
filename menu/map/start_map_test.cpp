/*
 * Checks StartMap's two static helpers with no map scene: a source text becomes a level order for
 * a number of cards, and an order entry becomes a scene name. The first test also captures the
 * log, since a number that cannot be read shows up there as a warning.
 */
#include "menu/map/start_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"

namespace menu {
namespace {

TEST(LevelOrder, RemoteTextsBecomeExactlyOneEntryPerPlayableCard) {
  engine::test::TestEngine e;
  struct Case {
    std::optional<std::string> text;
    int cards;
    std::vector<int> order;
  };
  // The order has one entry fewer than there are cards, so 5 cards expect 4 numbers.
  for (const Case& c : {
           Case{"3,word,0,25", 5, {3, 1, 1, 1}},     // no digits in the word; 0 and 25 out of range
           Case{"4,3,2,1,4,4,4", 5, {4, 3, 2, 1}},    // extra entries dropped
           Case{"", 5, {1, 1, 1, 1}},                 // an empty text: ones
           Case{std::nullopt, 5, {1, 2, 3, 4}},       // no text: the identity order
           Case{"2 ; 1", 3, {2, 1}},                  // any separator
           Case{"99999999999,2", 4, {1, 2, 1}},       // not a 32-bit number
       }) {
    EXPECT_EQ(StartMap::ParseLevelOrder(c.text, c.cards), c.order) << c.text.value_or("(none)");
  }
  engine::log::Capture log;
  StartMap::ParseLevelOrder(std::string("99999999999"), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ERR: Given remote config map level cannot be parsed to int!"));
  // The logged count is the cards minus one: 4 cards give 3.
  EXPECT_TRUE(log.Contains("START MAP - ExtractLevels() - MaxMapCount (3)"));
}

TEST(LevelOrder, TheBuiltInOrderNamesSceneNumbersFromZero) {
  const std::vector<int> order =
      StartMap::ParseLevelOrder(std::string("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"), 22);
  // Stops the test here on a wrong size, so order[19] below cannot read past the end.
  ASSERT_EQ(order.size(), 21u);
  EXPECT_EQ(StartMap::LevelSceneFor(order[0]), "B_LevelScene_0");
  EXPECT_EQ(StartMap::LevelSceneFor(order[19]), "B_LevelScene_19");
}

}  // namespace
}  // namespace menu
