#pragma once
// The mobile analytics service stand-in. Its dependency check runs on a worker thread and
// calls its continuation there (as the real service may); collection and the default
// instance are atomic switches so that continuation can set them. Events are recorded in the
// analytics log under "mobile_analytics" (on the main thread).
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/engine.h"

namespace engine::platform {

class MobileAnalytics : public System {
 public:
  static constexpr const char* kService = "mobile_analytics";
  static constexpr const char* kAvailable = "Available";

  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
  };

  static MobileAnalytics& Of(Engine& engine);
  ~MobileAnalytics() override;

  // What the dependency check finds ("Available", or another status); tests may change it.
  std::string dependencyStatus = kAvailable;
  // Runs the check on a worker thread and calls `continuation` there with the status.
  void CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> continuation);
  // Waits for every check started so far (tests; the destructor does it too).
  void WaitForDependencyChecks();

  void SetAnalyticsCollectionEnabled(bool value) { collection_ = value; }
  bool collectionEnabled() const { return collection_; }
  void TakeDefaultInstance() { defaultInstance_ = true; }
  bool hasDefaultInstance() const { return defaultInstance_; }

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  void Tick(Engine&) override {}

 private:
  Engine* engine_ = nullptr;
  std::atomic<bool> collection_{false};
  std::atomic<bool> defaultInstance_{false};
  std::mutex mu_;
  std::vector<std::thread> workers_;
};

}  // namespace engine::platform
