#include "services/analytics/analytics_sdk_starter.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/mobile_analytics.h"

namespace services {
namespace {
engine::Ref<AnalyticsSdkStarter> g_instance;
ENGINE_STATIC_RESET([] { g_instance.Reset(); });
}  // namespace

AnalyticsSdkStarter* AnalyticsSdkStarter::Instance() { return g_instance.Get(); }

void AnalyticsSdkStarter::Awake() {
  if (!g_instance) {
    g_instance = this;
    engine().DontDestroyOnLoad(&gameObject());
  } else if (g_instance.Get() != this) {
    gameObject().SetActive(false);
    engine().Destroy(&gameObject());
  }
  // The continuation may run on the service's worker thread: it touches only the service
  // and the (thread-safe) log, never game state.
  engine::platform::MobileAnalytics* service = &engine::platform::MobileAnalytics::Of(engine());
  service->CheckAndFixDependenciesAsync([service](const std::string& status) {
    service->SetAnalyticsCollectionEnabled(true);
    if (status == engine::platform::MobileAnalytics::kAvailable)
      service->TakeDefaultInstance();
    else
      engine::log::Error("Could not resolve all mobile analytics dependencies: " + status);
  });
}

void AnalyticsSdkStarter::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

}  // namespace services
