// Runs the real program the way a player or CI would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/test_support.h"

namespace {

struct ProgramRun {
  int status;
  std::string out;
};

ProgramRun RunProgram(const std::string& args) {
  std::string cmd = std::string(CAMP_PATROL_BINARY) + " " + args + " 2>&1";
  ProgramRun r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(Program, HeadlessRunLoadsFirstSceneAndPrintsASummary) {
  engine::test::TempFolder dir;
  ProgramRun r = RunProgram("--headless --frames 30 --seed 3 --data-dir " + dir.path().string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("camp-patrol: 30 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("seed 3"), std::string::npos) << r.out;
}

TEST(Program, HelpAndBadFlags) {
  ProgramRun help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
  ProgramRun bad = RunProgram("--nonsense");
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
