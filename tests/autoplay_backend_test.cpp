// An autoplay run with the backend settings sends its records, signed, to that server.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/test_support.h"
#include "tests/support/backend_harness.h"
#include "tests/support/fake_backend.h"

namespace {

std::string RunProgram(const std::string& env, const std::string& args, int* status) {
  std::string cmd = env + " " + std::string(CAMP_PATROL_BINARY) + " " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int st = pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

TEST(AutoplayBackend, SessionProgressionAndEventRecordsReachTheServerSigned) {
  tests::BackendEnvironment clean;
  tests::FakeBackend server("app-1", "secret-1");
  engine::test::TempFolder dir;
  const std::string env = "CAMP_PATROL_BACKEND_URL=" + server.BaseUrl() +
                          " CAMP_PATROL_APP_ID=app-1 CAMP_PATROL_APP_SECRET=secret-1";
  int status = -1;
  const std::string out =
      RunProgram(env, "--headless --autoplay --levels 1 --seed 5 --data-dir " + dir.path().string(), &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("level 1:"), std::string::npos) << out;
  EXPECT_GE(server.Count("/prod/user"), 1u);
  EXPECT_GE(server.Count("/prod/data/progression"), 1u);
  EXPECT_GE(server.Count("/prod/data/event"), 1u);
  EXPECT_GE(server.Count("/prod/data/session"), 1u);
  EXPECT_TRUE(server.Problems().empty()) << server.Problems().front();
  EXPECT_EQ(out.find("secret-1"), std::string::npos);
}

}  // namespace
