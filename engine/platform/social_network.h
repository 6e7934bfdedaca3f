#pragma once
// The social-network service stand-in: initialisation (its completion comes on the main
// thread in a later frame), app activations and the two advertiser switches, recorded in
// the analytics log under "social".
#include <functional>

#include "engine/core/engine.h"

namespace engine::platform {

class SocialNetwork : public System {
 public:
  static constexpr const char* kService = "social";

  static SocialNetwork& Of(Engine& engine);

  bool IsInitialized() const { return initialized_; }
  // `done` gets whether it worked. Tests may make it fail.
  void Init(std::function<void(bool ok)> done);
  bool initSucceeds = true;
  void ActivateApp();
  void SetAdvertiserTrackingEnabled(bool value);
  void SetAdvertiserIDCollectionEnabled(bool value);
  bool advertiserTrackingEnabled() const { return tracking_; }
  bool advertiserIDCollectionEnabled() const { return idCollection_; }

  void Tick(Engine&) override {}

 private:
  Engine* engine_ = nullptr;
  bool initialized_ = false;
  bool tracking_ = false;
  bool idCollection_ = false;
};

}  // namespace engine::platform
