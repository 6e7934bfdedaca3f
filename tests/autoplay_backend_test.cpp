// An autoplay run with the backend settings sends its records, signed, to that server.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "engine/core/test_support.h"
#include "services/testing/backend_harness.h"
#include "services/testing/fake_backend.h"
#include "tests/support/run_program.h"

namespace {

TEST(AutoplayBackend, SessionProgressionAndEventRecordsReachTheServerSigned) {
  tests::BackendEnvironment clean;
  tests::FakeBackend server("app-1", "secret-1");
  engine::test::TempFolder dir;
  const std::string env = "CAMP_PATROL_BACKEND_URL=" + server.BaseUrl() +
                          " CAMP_PATROL_APP_ID=app-1 CAMP_PATROL_APP_SECRET=secret-1";
  const tests::ProgramRun run =
      tests::RunProgram("--headless --autoplay --levels 1 --seed 5 --data-dir " + dir.path().string(), env);
  const std::string& out = run.out;
  ASSERT_EQ(run.status, 0) << out;
  EXPECT_EQ(out.find("tutorial: won"), 0u) << out;  // a fresh data folder plays the tutorial first
  EXPECT_NE(out.find("\nlevel "), std::string::npos) << out;
  EXPECT_GE(server.Count("/prod/user"), 1u);
  EXPECT_GE(server.Count("/prod/data/progression"), 1u);
  EXPECT_GE(server.Count("/prod/data/event"), 1u);
  EXPECT_GE(server.Count("/prod/data/session"), 1u);
  EXPECT_TRUE(server.Problems().empty()) << server.Problems().front();
  EXPECT_EQ(out.find("secret-1"), std::string::npos);
}

// The session record posted at exit is answered after the focus-loss save; the queue file must
// not hold it any more when the program ends, or the next start posts it again.
TEST(AutoplayBackend, RecordsDeliveredBeforeAnExitAreNotSentAgainByTheNextStart) {
  tests::BackendEnvironment clean;
  tests::FakeBackend server("app-1", "secret-1");
  engine::test::TempFolder dir;
  const std::string env = "CAMP_PATROL_BACKEND_URL=" + server.BaseUrl() +
                          " CAMP_PATROL_APP_ID=app-1 CAMP_PATROL_APP_SECRET=secret-1";
  for (int run = 1; run <= 2; ++run) {
    const tests::ProgramRun r =
        tests::RunProgram("--headless --autoplay --levels 1 --seed 5 --data-dir " + dir.path().string(), env);
    ASSERT_EQ(r.status, 0) << "run " << run << "\n" << r.out;
  }
  EXPECT_EQ(server.Count("/prod/data/session"), 2u);  // one per run
  std::map<std::string, int> seen;
  for (const auto& post : server.Requests())
    if (post.path.rfind("/prod/data/", 0) == 0) ++seen[post.path + " " + post.body];
  for (const auto& [record, count] : seen) EXPECT_EQ(count, 1) << record;
  EXPECT_TRUE(server.Problems().empty());
}

// The per-level lines of a seeded run with a backend are the same on every run, however long
// the server takes to answer: each run on a fresh data folder and a fresh server, the second
// one slow to answer the handshake.
TEST(AutoplayBackend, ASeedGivesTheSameLinesOnEveryRunWhateverTheServerLatency) {
  tests::BackendEnvironment clean;
  std::string lines[2];
  for (int run = 0; run < 2; ++run) {
    tests::FakeBackend server("app-1", "secret-1");
    if (run == 1) server.SetHandshakeLatency(std::chrono::milliseconds(200));
    engine::test::TempFolder dir;
    const std::string env = "CAMP_PATROL_BACKEND_URL=" + server.BaseUrl() +
                            " CAMP_PATROL_APP_ID=app-1 CAMP_PATROL_APP_SECRET=secret-1";
    const tests::ProgramRun r =
        tests::RunProgram("--headless --autoplay --levels 1 --seed 9 --data-dir " + dir.path().string(), env,
                          tests::ErrorOutput::Separate);
    ASSERT_EQ(r.status, 0) << "run " << run << "\n" << r.out;
    ASSERT_GE(server.Count("/prod/open"), 1u) << "run " << run << ": the handshake never ended";
    lines[run] = r.out;
  }
  EXPECT_NE(lines[0].find("\nlevel "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace
