// `camp-patrol --headless` opens the first scene and hands over, writing the outside
// analytics services' records as JSON lines in its data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/test_support.h"
#include "services/testing/backend_harness.h"
#include "tests/support/run_program.h"

namespace {

TEST(HandOverProgram, TheFirstSceneHandsOverAndAnalyticsAreJsonLines) {
  tests::BackendEnvironment offline;  // no backend settings: the handshake ends at once
  engine::test::TempFolder dir;
  // The hand-over's line is one of the engine's information lines: on the terminal when asked.
  const tests::ProgramRun run = tests::RunProgram("--headless --frames 240 --seed 2 --data-dir " + dir.path().string(),
                                                  "CAMP_PATROL_INFO_LOG=1");
  const std::string& out = run.out;
  ASSERT_EQ(run.status, 0) << out;
  // A new player goes to the tutorial level; a build without it says so and stays.
  EXPECT_NE(out.find("handing over to B_LevelScene_FTUE"), std::string::npos) << out;

  std::ifstream in(dir.path() / "analytics.jsonl");
  ASSERT_TRUE(in) << "no analytics.jsonl";
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_TRUE(j.is_object() && j.contains("service")) << line;
  }
  EXPECT_GE(lines, 3);
}

}  // namespace
