// `camp-patrol --headless --autoplay` as a player or CI runs it: the tutorial level first,
// then from the main menu into each level and back, one line per level (with the weapon it was played with), and the same lines
// for the same seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "tests/support/run_program.h"

namespace {

using tests::ProgramRun;

// Standard output only (errors stay on the test's terminal).
ProgramRun Autoplay(const std::string& args, const std::string& env = "") {
  return tests::RunProgram("--headless --autoplay " + args, env, tests::ErrorOutput::Separate);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) out.push_back(line);
  return out;
}

// "level 1: won waves=5/5 kills=120 coins=840 game_s=182.4 weapon=BAT lv=1", nothing more or
// less, but for the skills taken (" skills=Arrow:2,Trap:1"), what the menu claimed on the daily
// strip (" daily=gems:50,chest:Rare") and then what the shop visit took
// (" shop=chests:2,videos:1,gems:1000").
bool WellFormed(std::string line) {
  if (auto at = line.find(" shop="); at != std::string::npos) {
    int chests = -1, videos = -1, gems = -1, used = 0;
    const std::string shop = line.substr(at + 6);
    if (std::sscanf(shop.c_str(), "chests:%d,videos:%d,gems:%d%n", &chests, &videos, &gems, &used) != 3 ||
        used != static_cast<int>(shop.size()) || chests < 0 || videos < 0 || gems < 0)
      return false;
    line.resize(at);
  }
  if (auto at = line.find(" daily="); at != std::string::npos) {
    const std::string daily = line.substr(at + 7);
    if (daily.empty() || daily.find(' ') != std::string::npos) return false;
    line.resize(at);
  }
  if (auto at = line.find(" skills="); at != std::string::npos) {
    const std::string skills = line.substr(at + 8);
    if (skills.empty() || skills.find(' ') != std::string::npos) return false;
    line.resize(at);
  }
  int level, waves, total, kills, coins, weaponLevel, used = 0;
  char outcome[16] = {}, weapon[64] = {};
  double seconds;
  if (std::sscanf(line.c_str(), "level %d: %15s waves=%d/%d kills=%d coins=%d game_s=%lf weapon=%63s lv=%d%n", &level,
                  outcome, &waves, &total, &kills, &coins, &seconds, weapon, &weaponLevel, &used) != 9)
    return false;
  const std::string o = outcome;
  char again[200];
  std::snprintf(again, sizeof again, "level %d: %s waves=%d/%d kills=%d coins=%d game_s=%.1f weapon=%s lv=%d", level,
                outcome, waves, total, kills, coins, seconds, weapon, weaponLevel);
  return (o == "won" || o == "lost") && waves <= total && weaponLevel >= 1 && line == again;
}

// A fresh data folder plays the tutorial level first:
// "tutorial: won waves=3/3 kills=27 coins=52 game_s=160.5", with no weapon (skills may follow).
bool TutorialLine(std::string line) {
  if (auto at = line.find(" skills="); at != std::string::npos) line.resize(at);
  int waves, total, kills, coins;
  char outcome[16] = {};
  double seconds;
  if (std::sscanf(line.c_str(), "tutorial: %15s waves=%d/%d kills=%d coins=%d game_s=%lf", outcome, &waves, &total,
                  &kills, &coins, &seconds) != 6)
    return false;
  char again[200];
  std::snprintf(again, sizeof again, "tutorial: %s waves=%d/%d kills=%d coins=%d game_s=%.1f", outcome, waves, total,
                kills, coins, seconds);
  return std::string(outcome) == "won" && waves == total && line == again;
}

TEST(AutoplayProgram, TwoRunsWithTheSameSeedPrintTheSameLevelLines) {
  engine::test::TempFolder first, second;
  ProgramRun a = Autoplay("--levels 2 --seed 5 --data-dir " + first.path().string());
  // The second run in another time zone: a seeded run's calendar is the same whatever the
  // machine's clock and zone say.
  ProgramRun b = Autoplay("--levels 2 --seed 5 --data-dir " + second.path().string(), "TZ=Pacific/Kiritimati");
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(b.status, 0) << b.out;
  std::vector<std::string> lines = Lines(a.out);
  ASSERT_EQ(lines.size(), 3u) << a.out;
  EXPECT_TRUE(TutorialLine(lines[0])) << lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(WellFormed(lines[i])) << lines[i];
  EXPECT_EQ(lines[1].rfind("level ", 0), 0u) << lines[1];
  // The first menu visit follows the guidance to the first level; the next one finds today's
  // free store chest.
  EXPECT_EQ(lines[1].find(" shop="), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" shop=chests:"), std::string::npos) << lines[2];
  // ... and the daily strip's first card, ready since the first visit.
  EXPECT_NE(lines[2].find(" daily=gems:"), std::string::npos) << lines[2];
  EXPECT_EQ(a.out, b.out);
}

}  // namespace
