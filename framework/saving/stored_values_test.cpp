/*
 * Checks how stored numbers outside their range are handled, through the savers, the ticket wallet
 * and the economy that read them. A table feeds one raw value at a time into the settings and
 * reads it twice; further tests cover when a refused entry is finally overwritten, an entry of the
 * wrong type, and sums at the int limits. The raw entry is compared as well as the returned value,
 * because refusing a value must not erase it.
 */
#include "framework/saving/stored_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"

namespace framework {
namespace {

// Counts log lines that name the key in quotes, as the warning prints it; the quotes keep a longer
// key that merely contains this one from matching. Each comparison adds 0 or 1, so a line counts
// once.
int Said(const engine::log::Capture& log, const std::string& key) {
  int n = 0;
  for (const engine::LogLine& line : log.Lines()) n += line.text.find("'" + key + "'") != std::string::npos;
  return n;
}

struct Stored {
  const char* key;
  int value;
  std::function<int()> read;
  int expected;
};

// With 22 map cards the highest accepted index is 22 - 2 = 20, so 21 is refused and 20 passes. The
// weapon level limit is 1000, so a billion is refused and 12 passes.
TEST(StoredValues, AbsurdStoredCountsAreSaidOnceAndReadAsTheDefaultWhileTheEntryIsKept) {
  const std::vector<Stored> cases = {
      {"TicketCount", -5, [] { TicketManager::InitTicketCount(); return TicketManager::TicketCount(); }, 0},
      {"BAT_Blueprint", -1000, [] { return WeaponBlueprintSaver::Load("BAT"); }, 0},
      {"BAT_Weapon_Level", 1'000'000'000, [] { return WeaponLevelSaver::Load("BAT"); }, 0},
      {"BAT_Weapon_Level", -1, [] { return WeaponLevelSaver::Load("BAT"); }, 0},
      {"Map_Level", -5, [] { return LastUnlockedMapIndexSaver::Load(); }, 0},
      {"Map_Level", 1'000'000'000, [] { return LastUnlockedMapIndexSaver::Load(22); }, 0},
      {"Map_Level", 21, [] { return LastUnlockedMapIndexSaver::Load(22); }, 0},  // past the challenge card
      {"PiggyEarnedAmount", INT_MAX, [] { return GameEconomy::PiggyEarnedAmount(); }, 0},
      {"PiggyEarnedAmount", -3, [] { return GameEconomy::PiggyEarnedAmount(); }, 0},
      {"PlayerMoney", -5, [] { return GameEconomy::PlayerMoney(); }, 0},
      // Sound values pass as they are.
      {"Map_Level", 20, [] { return LastUnlockedMapIndexSaver::Load(22); }, 20},
      {"BAT_Weapon_Level", 12, [] { return WeaponLevelSaver::Load("BAT"); }, 12},
      {"PiggyEarnedAmount", 5200, [] { return GameEconomy::PiggyEarnedAmount(); }, 5200},
      {"TicketCount", INT_MAX, [] { TicketManager::InitTicketCount(); return TicketManager::TicketCount(); }, INT_MAX},
  };
  for (const Stored& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    // A new engine for each row gives it an empty store. Some keys are refused in several rows and
    // must warn once in each, so the memory of keys already reported has to start afresh between
    // rows.
    engine::test::TestEngine e;
    e->settings().SetInt(c.key, c.value);
    engine::log::Capture log;
    EXPECT_EQ(c.read(), c.expected);
    // The second read must give the same result without a second warning.
    EXPECT_EQ(c.read(), c.expected);
    // Telling the cases apart this way works only while no refused row stores its own default,
    // since such a row would look accepted.
    const bool refused = c.expected != c.value;
    EXPECT_EQ(Said(log, c.key), refused ? 1 : 0);
    if (refused) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::to_string(c.value)));
    EXPECT_EQ(e->settings().GetInt(c.key), c.value) << "the stored entry is kept";
  }
}

// Failed spends and a zero change must leave -5 in the store, as neither is a real change of the
// count.
TEST(StoredValues, ARefusedEntryIsReplacedOnlyWhenTheGameWritesASoundValue) {
  engine::test::TestEngine e;
  e->settings().SetInt("TicketCount", -5);
  e->settings().SetInt("PlayerMoney", -5);
  EXPECT_FALSE(TicketManager::HasTicket());
  EXPECT_FALSE(TicketManager::TryUsingTicket());
  GameEconomy::AdjustPlayerMoney(0);  // nothing changes: nothing is written
  EXPECT_EQ(e->settings().GetInt("TicketCount"), -5);
  EXPECT_EQ(e->settings().GetInt("PlayerMoney"), -5);
  TicketManager::EarnTicket(2);
  GameEconomy::AdjustPlayerMoney(30);
  // The refused -5 counts as 0 in the sum, so earning 2 stores 2, not -3; likewise 30 is stored
  // for the money, not 25.
  EXPECT_EQ(e->settings().GetInt("TicketCount"), 2);
  EXPECT_EQ(e->settings().GetInt("PlayerMoney"), 30);
}

// The text "800" is not converted: an integer read gives 0, so even a price of 1 is too much.
// Several reads and a zero change give one warning and leave the text in place.
TEST(StoredValues, AGemCountStoredAsTextIsSaidAndKeptUntilGemsReallyChange) {
  engine::test::TestEngine e;
  e->settings().SetString("PlayerMoney", "800");
  engine::log::Capture log;
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
  EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(1));
  GameEconomy::AdjustPlayerMoney(0);
  EXPECT_EQ(Said(log, "PlayerMoney"), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerMoney"));
  EXPECT_EQ(e->settings().GetString("PlayerMoney"), "800");
}

TEST(StoredValues, CountsAddedAtTheLimitStayThere) {
  EXPECT_EQ(SaturatingAdd(INT_MAX - 10, 2147483647), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
  // The second operand is wider than int; it is first clamped to INT_MAX, and the sum with 3 is
  // then clamped again.
  EXPECT_EQ(SaturatingAdd(3, 1LL << 40), INT_MAX);
  EXPECT_EQ(SaturatingAdd(3, 4), 7);
  engine::test::TestEngine e;
  e->settings().SetInt("Current_Level", INT_MAX);
  CurrentLevelSaver::IncreaseCurrentLevel();
  EXPECT_EQ(CurrentLevelSaver::Load(), INT_MAX);
  TicketManager::SetTicketCount(INT_MAX - 1);
  // INT_MAX - 1 plus 20 would pass the limit, so the wallet must stop at INT_MAX.
  TicketManager::EarnTicket(20);
  EXPECT_EQ(TicketManager::TicketCount(), INT_MAX);
}

}  // namespace
}  // namespace framework
