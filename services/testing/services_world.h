#pragma once
// One test's world for the online services: a clean environment (so the backend client runs
// offline and ends its handshake in the first frame), an engine with a fresh data folder, the
// backend client, and a kept-alive "Managers" object for the managers under test. Header-only.
//
//   tests::ServicesWorld w;
//   services::AddAds(w.managers());
//   w.Start();                      // the handshake ends, the ad service starts
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/platform/ad_network.h"
#include "services/backend/add_backend.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo.h"
#include "services/testing/backend_harness.h"

namespace tests {

struct BackendEvent {
  std::string type;
  std::string customData;
};

class ServicesWorld {
 public:
  // settings: written to config.json before the engine that the world uses starts.
  explicit ServicesWorld(bool backend = true, const std::map<std::string, std::string>& settings = {}) {
    if (!settings.empty()) UseSettings(e, settings);
    if (backend) services::AddBackend(*e->activeScene());
    managers_ = &e->CreateObject("Managers");
    e->DontDestroyOnLoad(managers_);
  }

  engine::Engine& engine() { return *e; }
  engine::GameObject& managers() { return *managers_; }
  engine::platform::AdNetwork& network() { return engine::platform::AdNetwork::Of(*e); }

  // Frames until the handshake has ended, then a few more for the ad service to start and
  // load. False when the handshake did not end within maxFrames.
  bool Start(int maxFrames = 120) {
    const bool ok = e->RunUntil([] { return services::Wexlo::IsInit(); }, maxFrames);
    e->RunFrames(10);
    return ok;
  }

  // EVENT records made so far, oldest first (offline, they all wait in the queue).
  static std::vector<BackendEvent> BackendEvents() {
    std::vector<BackendEvent> out;
    auto add = [&out](const services::WexloRequest& r) {
      if (r.requestType != services::WexloRequest::RequestType::EVENT) return;
      nlohmann::json j = nlohmann::json::parse(r.data, nullptr, false);
      if (!j.is_object()) return;
      out.push_back({j.value("type", ""), j.value("custom_data", "")});
    };
    for (const auto& r : services::RequestQueueSystem::requestQueue) add(r);
    return out;
  }
  static std::vector<std::string> BackendEventTypes() {
    std::vector<std::string> out;
    for (const auto& ev : BackendEvents()) out.push_back(ev.type);
    return out;
  }
  static bool HasBackendEvent(const std::string& type) {
    for (const auto& t : BackendEventTypes())
      if (t == type) return true;
    return false;
  }

  BackendEnvironment env;  // first: the engine must not see backend settings
  engine::test::TestEngine e;

 private:
  engine::GameObject* managers_ = nullptr;
};

}  // namespace tests
