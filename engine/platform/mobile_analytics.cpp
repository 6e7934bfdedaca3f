/*
 * Runs dependency checks on threads of their own and turns events into JSON records for the
 * analytics log. The threads gather in a list behind the mutex until a wait, or the destructor,
 * joins them. Events need the engine pointer that Of stores; without it they are dropped.
 */
#include "engine/platform/mobile_analytics.h"

#include "engine/platform/analytics_log.h"

namespace engine::platform {

MobileAnalytics& MobileAnalytics::Of(Engine& engine) {
  MobileAnalytics& m = engine.EnsureSystem<MobileAnalytics>(Phase::EndOfFrame);
  m.engine_ = &engine;
  return m;
}

MobileAnalytics::~MobileAnalytics() { WaitForDependencyChecks(); }

void MobileAnalytics::CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> continuation) {
  std::lock_guard lock(mu_);
  // The status is copied when the check starts, so a later change of dependencyStatus doesn't
  // reach it.
  workers_.emplace_back([status = dependencyStatus, continuation = std::move(continuation)] {
    if (continuation) continuation(status);
  });
}

void MobileAnalytics::WaitForDependencyChecks() {
  // Joining happens outside the lock, so a continuation that starts another check can take the
  // mutex instead of deadlocking.
  std::vector<std::thread> running;
  {
    std::lock_guard lock(mu_);
    running.swap(workers_);
  }
  for (auto& t : running)
    if (t.joinable()) t.join();
}

void MobileAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void MobileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!engine_) return;
  nlohmann::json params = nlohmann::json::array();
  for (const auto& p : parameters) {
    nlohmann::json v = std::holds_alternative<std::string>(p.value) ? nlohmann::json(std::get<std::string>(p.value))
                                                                    : nlohmann::json(std::get<double>(p.value));
    params.push_back({{"name", p.name}, {"value", v}});
  }
  nlohmann::json data = {{"event", name}};
  if (!parameters.empty()) data["parameters"] = std::move(params);
  AnalyticsLog::Of(*engine_).Record(kService, "event", std::move(data));
}

}  // namespace engine::platform
