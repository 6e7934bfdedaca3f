// Runs the real program the way a player or CI would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/test_support.h"
#include "tests/support/run_program.h"

namespace {

using tests::ProgramRun;
using tests::RunProgram;

TEST(Program, HeadlessRunLoadsFirstSceneAndPrintsASummary) {
  engine::test::TempFolder dir;
  ProgramRun r = RunProgram("--headless --frames 30 --seed 3 --data-dir " + dir.path().string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("camp-patrol: 30 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("seed 3"), std::string::npos) << r.out;
}

TEST(Program, AWrongAssetsFolderStopsWithOneErrorLine) {
  engine::test::TempFolder dir, empty;
  for (const std::string& assets : {empty.path().string(), empty.path().string() + "/missing"}) {
    SCOPED_TRACE(assets);
    ProgramRun r = RunProgram("--headless --autoplay --levels 1 --seed 3 --data-dir " + dir.path().string(),
                              "CAMP_PATROL_ASSETS=" + assets);
    EXPECT_NE(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("level 1:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("no game data in the assets folder"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST(Program, HelpAndBadFlags) {
  ProgramRun help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
  ProgramRun bad = RunProgram("--nonsense");
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
