// `camp-patrol --headless` opens the first scene and hands over, writing the outside
// analytics services' records as JSON lines in its data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/test_support.h"
#include "tests/support/backend_harness.h"

namespace {

std::string RunProgram(const std::string& args, int* status) {
  std::string cmd = std::string(CAMP_PATROL_BINARY) + " " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int st = pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

TEST(HandOverProgram, TheFirstSceneHandsOverAndAnalyticsAreJsonLines) {
  tests::BackendEnvironment offline;  // no backend settings: the handshake ends at once
  engine::test::TempFolder dir;
  int status = -1;
  const std::string out = RunProgram("--headless --frames 240 --seed 2 --data-dir " + dir.path().string(), &status);
  ASSERT_EQ(status, 0) << out;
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
