// Autoplay along a player's whole road, as the program runs it: from a fresh data folder the
// tutorial level, the menu's guidance to the first level, then a level with the daily strip
// and the shop visited before it; later, with the map played up to its challenge card, a challenge. Two folders
// played with the same seed print the same lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "tests/support/run_program.h"

namespace {

constexpr int kChallengeCard = 20;  // the map's second-to-last card (22 cards)

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) out.push_back(line);
  return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

struct Journey {
  std::string fresh;      // the first run's lines
  std::string challenge;  // the run after the map reached its challenge card
  int challengesWon = 0;
};

Journey Play(const std::filesystem::path& folder) {
  Journey j;
  const std::string dir = " --seed 9 --data-dir " + folder.string();
  tests::ProgramRun first = tests::RunProgram("--headless --autoplay --levels 2" + dir, "", tests::ErrorOutput::Separate);
  EXPECT_EQ(first.status, 0) << first.out;
  j.fresh = first.out;
  {
    // The player has since won every ordinary card: the map opens on the challenge.
    engine::EngineOptions o;
    o.dataFolder = folder;
    engine::Engine e(o);
    e.settings().SetInt(framework::LastUnlockedMapIndexSaver::MapLevelString, kChallengeCard);
  }
  tests::ProgramRun later = tests::RunProgram("--headless --autoplay --levels 1" + dir, "", tests::ErrorOutput::Separate);
  EXPECT_EQ(later.status, 0) << later.out;
  j.challenge = later.out;
  {
    engine::EngineOptions o;
    o.dataFolder = folder;
    engine::Engine e(o);
    j.challengesWon = framework::PlayerPrefKeys::CurrentChallengeLevelIndex();
  }
  return j;
}

TEST(AutoplayJourney, FromAFreshInstallThroughTheGuidanceAndTheShopToAChallengeTheLinesReproduce) {
  engine::test::TempFolder a, b;
  const Journey one = Play(a.path());
  const Journey two = Play(b.path());

  const std::vector<std::string> fresh = Lines(one.fresh);
  ASSERT_EQ(fresh.size(), 3u) << one.fresh;
  EXPECT_TRUE(StartsWith(fresh[0], "tutorial: won")) << fresh[0];
  // The guidance leads straight to the map's first card, with the weapon it had equipped.
  EXPECT_TRUE(StartsWith(fresh[1], "level 1: ")) << fresh[1];
  EXPECT_NE(fresh[1].find(" weapon=BAT lv=1"), std::string::npos) << fresh[1];
  EXPECT_EQ(fresh[1].find(" shop="), std::string::npos) << fresh[1];
  // The next visit claims the daily strip and goes to the shop.
  EXPECT_NE(fresh[2].find(" daily="), std::string::npos) << fresh[2];
  EXPECT_NE(fresh[2].find(" shop=chests:"), std::string::npos) << fresh[2];

  const std::vector<std::string> later = Lines(one.challenge);
  ASSERT_EQ(later.size(), 1u) << one.challenge;
  EXPECT_TRUE(StartsWith(later[0], "challenge level 1: ")) << later[0] << ": no challenge won yet replays card 0";
  const bool won = later[0].find(": won ") != std::string::npos;
  EXPECT_EQ(one.challengesWon, won ? 1 : 0) << "a challenge counts once";

  EXPECT_EQ(one.fresh, two.fresh);
  EXPECT_EQ(one.challenge, two.challenge);
}

}  // namespace
