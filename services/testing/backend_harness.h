#pragma once
// Helpers for tests that run the backend client: settings through config.json, a clean
// environment for the backend's variables, and stepping frames while web answers arrive.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/test_support.h"

namespace tests {

// Unsets the backend's environment variables for its lifetime (they would win over
// config.json) and restores them afterwards.
class BackendEnvironment {
 public:
  BackendEnvironment();
  ~BackendEnvironment();
  BackendEnvironment(const BackendEnvironment&) = delete;
  BackendEnvironment& operator=(const BackendEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Writes config.json in the engine's data folder and restarts the engine so it applies.
void UseSettings(engine::test::TestEngine& e, const std::map<std::string, std::string>& settings);

// Steps frames until the predicate holds, letting every web request sent so far be answered
// before each frame. False when maxFrames ran out.
bool PumpUntil(engine::Engine& e, const std::function<bool()>& predicate, int maxFrames = 600);
// Steps `frames` frames the same way.
void Pump(engine::Engine& e, int frames);

}  // namespace tests
