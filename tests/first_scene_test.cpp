// The first scene against the loopback backend: the handshake in its order, the remote
// configuration installed, the ad service started after it, the analytics written, and the
// hand-over to the scene a new player goes to.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/remote_values.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/haptics.h"
#include "engine/storage/data_folder.h"
#include "framework/effects/haptic_manager.h"
#include "scenes/scenes.h"
#include "services/ads/rw_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_base.h"
#include "services/testing/backend_run.h"

namespace {

std::string Active(engine::Engine& e) { return e.activeScene() ? e.activeScene()->name() : ""; }

TEST(FirstScene, HandshakeThenConfigurationAdsAnalyticsAndTheHandOver) {
  tests::BackendRun run;
  engine::Engine& e = *run.e;
  scenes::RegisterAll(e);
  ASSERT_TRUE(e.LoadSceneAsync(scenes::kFirstScene));

  // Before the handshake ends nothing of the ad layer runs.
  ASSERT_TRUE(tests::PumpUntil(e, [] { return services::WexloBase::UserAnswer().has_value(); }, 600));
  EXPECT_FALSE(engine::platform::AdNetwork::Of(e).initialized());

  ASSERT_TRUE(tests::PumpUntil(e, [] { return services::Wexlo::IsInit(); }, 600));
  const double initAt = e.time().time;
  ASSERT_TRUE(tests::PumpUntil(e, [&] { return Active(e) == "B_LevelScene_FTUE"; }, 600));

  // The handshake in its order.
  std::vector<std::string> handshake;
  for (const auto& r : run.server.Requests())
    if (r.path == "/prod/user" || r.path == "/prod/open/init" || r.path == "/prod/open") handshake.push_back(r.path);
  EXPECT_EQ(handshake, (std::vector<std::string>{"/prod/user", "/prod/open/init", "/prod/open"}));
  EXPECT_TRUE(run.server.Problems().empty());

  // The configuration of the INIT answer, installed over the built-in value and kept.
  EXPECT_FLOAT_EQ(battle::RemoteValues::RwReviveTimer(), 7);
  EXPECT_TRUE(engine::ReadFile(e.dataFolder() / services::WexloBase::REMOTE_DATA_FILE).has_value());

  // The ad service started after the handshake, for the backend's user.
  auto& network = engine::platform::AdNetwork::Of(e);
  EXPECT_TRUE(services::RWManager::IsAdsSdkInitialized);
  EXPECT_EQ(network.userId(), "user-42");
  ASSERT_FALSE(network.calls().empty());
  EXPECT_EQ(network.calls().front().what, "init");
  EXPECT_GE(network.calls().front().realTime, initAt - 1e-9);

  // The hand-over came no earlier than 2 s and after the handshake; the managers stayed.
  EXPECT_GE(e.time().time, 2.0);
  auto* analytics = e.FindObjectOfType<services::AnalyticsManager>();
  ASSERT_NE(analytics, nullptr);
  EXPECT_TRUE(analytics->handedOver());
  EXPECT_EQ(analytics->gameObject().scene(), &e.persistentScene());

  // Haptics keep working after the first one: the scene holds the haptic lock's owner.
  auto& device = engine::platform::Haptics::Of(e);
  const std::size_t before = device.events().size();
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  e.RunFrames(12);  // 0.2 s, past the lock
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  EXPECT_EQ(device.events().size(), before + 2);

  // The first journey's begin reaches the backend through the queue.
  ASSERT_TRUE(tests::PumpUntil(
      e,
      [&] {
        for (const auto& r : run.server.Requests())
          if (r.path.rfind("/prod/data/", 0) == 0 && r.Json().value("type", "") == "001begin") return true;
        return false;
      },
      600));

  // The outside services' records: one JSON object per line in the data folder.
  std::ifstream in(e.dataFolder() / engine::platform::AnalyticsLog::kFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
    EXPECT_TRUE(lines.back().is_object()) << line;
  }
  auto has = [&](const char* service, const char* kind) {
    for (const auto& j : lines)
      if (j.is_object() && j.value("service", "") == service && j.value("kind", "") == kind) return true;
    return false;
  };
  EXPECT_TRUE(has("social", "activate_app"));
  EXPECT_TRUE(has("game_analytics", "initialize"));
}

}  // namespace
