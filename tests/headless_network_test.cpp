// Fixed-step runs keep pace with the network: each frame waits for the web answers in flight,
// so the handshake ends within a short headless run and a level starts with the remote data.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/base_enemy.h"
#include "bots/autoplay.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/storage/data_folder.h"
#include "scenes/scenes.h"
#include "services/testing/backend_harness.h"
#include "services/testing/fake_backend.h"
#include "tests/support/run_program.h"

namespace {

using namespace std::chrono_literals;

// The fake server is built with this pair and the client is configured with the same one, so both
// sides of a run agree.
constexpr const char* kAppId = "app-1";
constexpr const char* kSecret = "secret-1";

TEST(HeadlessNetwork, AShortRunCompletesTheHandshakeAndKeepsTheInitAnswer) {
  tests::BackendEnvironment clean;
  tests::FakeBackend server(kAppId, kSecret);
  server.SetHandshakeLatency(150ms);  // far longer than 900 frames take when nothing waits
  engine::test::TempFolder dir;
  const std::string env = "CAMP_PATROL_BACKEND_URL=" + server.BaseUrl() + " CAMP_PATROL_APP_ID=" + kAppId +
                          " CAMP_PATROL_APP_SECRET=" + kSecret;
  const tests::ProgramRun run =
      tests::RunProgram("--headless --frames 900 --seed 3 --data-dir " + dir.path().string(), env);
  ASSERT_EQ(run.status, 0) << run.out;
  // Exact counts: a handshake step that was skipped or sent twice fails here.
  EXPECT_EQ(server.Count("/prod/user"), 1u);
  EXPECT_EQ(server.Count("/prod/open/init"), 1u);
  EXPECT_EQ(server.Count("/prod/open"), 1u);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(server.Problems().empty()) << server.Problems().front();
  const std::optional<std::string> text = engine::ReadFile(dir.path() / "WEXLO_REMOTE_DATA");
  ASSERT_TRUE(text) << "no INIT answer kept";
  // With exceptions off, malformed text parses to a discarded value; contains() is then false and
  // the next check prints the text.
  const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(stored.contains("configs")) << *text;
  EXPECT_EQ(stored["configs"], nlohmann::json::parse(tests::FakeBackend::kInitBody)["configs"]);
  EXPECT_EQ(stored.value("user_tag", ""), "tag-a");
}

// Every enemy of the first level reads the remote stats ("Level" 9 marks them: the built-in
// enemies of that level are lower).
class EnemyProbe : public engine::System {
 public:
  // Runs once a frame and gathers levels over the whole run, so enemies that die before the end
  // still count. A level of 0 is not recorded.
  void Tick(engine::Engine& e) override {
    for (battle::BaseEnemy* enemy : e.FindObjectsOfType<battle::BaseEnemy>())
      if (enemy->Level() != 0) levels.insert(enemy->Level());
  }
  std::set<int> levels;
};

TEST(HeadlessNetwork, AnAutoplayLevelSeesTheRemoteEnemyStatsOnEveryEnemy) {
  tests::BackendEnvironment clean;
  tests::FakeBackend server(kAppId, kSecret);
  server.SetHandshakeLatency(400ms);  // longer than the start-up takes when nothing waits
  // The stats travel as a string inside the init answer, hence dump() below: JSON text within
  // JSON.
  const nlohmann::json stats = {
      {"EnemyStats",
       {{{"Health", 30.0}, {"Speed", 1.1}, {"Damage", 0.45}, {"Level", 9}, {"GoldDrop", 16}, {"XpDrop", 36}}}}};
  nlohmann::json init = nlohmann::json::parse(tests::FakeBackend::kInitBody);
  init["configs"].push_back({{"key", "enemy-stat-list"}, {"value", stats.dump()}});
  server.SetAnswer("/prod/open/init", {200, init.dump()});

  engine::test::TempFolder dir;
  // This engine lives in the test's own process, so its settings go into the data folder, before
  // the engine is made, instead of a child's environment.
  const nlohmann::json config = {
      {"CAMP_PATROL_BACKEND_URL", server.BaseUrl()}, {"CAMP_PATROL_APP_ID", kAppId}, {"CAMP_PATROL_APP_SECRET", kSecret}};
  engine::WriteFileAtomic(dir.path() / "config.json", config.dump());
  engine::EngineOptions options;
  options.dataFolder = dir.path();
  options.seed = 5;
  auto e = std::make_unique<engine::Engine>(options);
  e->SetAwaitWebAnswers(true);
  scenes::RegisterAll(*e);
  auto probe = std::make_unique<EnemyProbe>();
  // Taken before the move below, which leaves probe null; the system belongs to the engine from
  // then on, so this is valid only while e lives.
  EnemyProbe& seen = *probe;
  e->AddSystem(engine::Phase::EndOfFrame, std::move(probe));

  bots::AutoplayOptions ao;
  ao.levels = 1;
  ao.seed = 5;
  bots::Autoplay bot(*e, ao);
  bool ended = false;
  // ended stays false if no level is reported, so the next check also catches a run without
  // results.
  EXPECT_TRUE(bot.Run([&](const bots::LevelResult& r) { ended = r.finished; }));
  EXPECT_TRUE(ended);
  EXPECT_EQ(server.Count("/prod/open/init"), 1u);
  // Equality with the whole set fails both ways: {} if no enemy was seen, and a set such as {1, 9}
  // if one enemy began before the remote stats applied.
  EXPECT_EQ(seen.levels, std::set<int>{9}) << "an enemy started with the built-in stats";
}

}  // namespace
