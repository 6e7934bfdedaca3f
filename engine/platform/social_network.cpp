/*
 * Posts initialisation to the main thread, where the outcome is recorded before the caller's
 * callback runs, and records app activations. Both do nothing until Of has stored the engine
 * pointer.
 */
#include "engine/platform/social_network.h"

#include "engine/platform/analytics_log.h"

namespace engine::platform {

SocialNetwork& SocialNetwork::Of(Engine& engine) {
  SocialNetwork& s = engine.EnsureSystem<SocialNetwork>(Phase::EndOfFrame);
  s.engine_ = &engine;
  return s;
}

void SocialNetwork::Init(std::function<void(bool ok)> done) {
  if (!engine_) return;
  engine_->mainThread().Post([this, done = std::move(done)] {
    // Read when the posted task runs, so a change made after Init was called still counts.
    const bool ok = initSucceeds;
    if (ok) initialized_ = true;
    AnalyticsLog::Of(*engine_).Record(kService, "init", {{"ok", ok}});
    if (done) done(ok);
  });
}

void SocialNetwork::ActivateApp() {
  if (engine_) AnalyticsLog::Of(*engine_).Record(kService, "activate_app");
}

void SocialNetwork::SetAdvertiserTrackingEnabled(bool value) { tracking_ = value; }
void SocialNetwork::SetAdvertiserIDCollectionEnabled(bool value) { idCollection_ = value; }

}  // namespace engine::platform
