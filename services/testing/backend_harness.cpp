/*
 * Isolates backend tests from the machine's environment, writes their settings and steps the
 * engine while web requests are answered. The environment must be cleared before the engine reads
 * its settings.
 */
#include "services/testing/backend_harness.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/net/web_request.h"
#include "engine/storage/data_folder.h"

namespace tests {

namespace {
const char* const kNames[] = {"CAMP_PATROL_BACKEND_URL", "CAMP_PATROL_APP_ID", "CAMP_PATROL_APP_SECRET",
                              "CAMP_PATROL_WORLD_TIME_URL"};
}

BackendEnvironment::BackendEnvironment() {
  for (const char* n : kNames) {
    const char* v = std::getenv(n);
    // The value is copied before unsetenv, which may invalidate getenv's pointer. An empty
    // variable is kept apart from an unset one.
    saved_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    unsetenv(n);
  }
}

BackendEnvironment::~BackendEnvironment() {
  for (auto& [name, value] : saved_)
    if (value) setenv(name.c_str(), value->c_str(), 1);
}

void UseSettings(engine::test::TestEngine& e, const std::map<std::string, std::string>& settings) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : settings) j[k] = v;
  // The file must be complete before the restart that reads it.
  engine::WriteFileAtomic(e.folder.path() / "config.json", j.dump());
  e.Restart();
}

bool PumpUntil(engine::Engine& e, const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    e.web().WaitIdle(10);
    e.Step();
  }
  // Checks once more, so a predicate met by the last frame still counts.
  return predicate();
}

void Pump(engine::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) {
    e.web().WaitIdle(10);
    e.Step();
  }
}

}  // namespace tests
