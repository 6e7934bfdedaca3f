#pragma once
// One test's world for the backend client: a clean environment, a fake backend on the
// loopback, an engine whose settings point at it, and the client put into the active scene.
//
//   tests::BackendRun run;
//   run.Start();                                   // AddBackend + first frames
//   tests::PumpUntil(*run.e, [] { return services::Wexlo::IsInit(); });
#include <map>
#include <string>

#include "services/backend/add_backend.h"
#include "services/testing/backend_harness.h"
#include "services/testing/fake_backend.h"

namespace services {
class Wexlo;
}

namespace tests {

struct BackendRun {
  static constexpr const char* kAppId = "app-test";
  static constexpr const char* kAppSecret = "secret-test";

  BackendEnvironment env;
  FakeBackend server{kAppId, kAppSecret};
  engine::test::TestEngine e;

  // settings: false leaves the engine without any backend setting.
  explicit BackendRun(bool settings = true);
  std::map<std::string, std::string> Settings() const;
  // Restarts the engine with other settings (an empty value leaves the name out).
  void UseSettings(const std::map<std::string, std::string>& settings);

  // Puts the client into the active scene.
  services::Wexlo& Start(const services::BackendOptions& options = {});
  // Start, then frames until the handshake has ended.
  services::Wexlo& StartAndInit(const services::BackendOptions& options = {});
};

}  // namespace tests
