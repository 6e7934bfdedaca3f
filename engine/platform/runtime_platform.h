#pragma once
// Which device the game believes it runs on. The stand-ins behave the same everywhere; game
// code that maps behaviour per platform (haptic kinds on Android) reads this, and tests set it.
#include "engine/core/engine.h"

namespace engine::platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class PlatformInfo : public System {
 public:
  static PlatformInfo& Of(Engine& engine) { return engine.EnsureSystem<PlatformInfo>(Phase::EndOfFrame); }
  void Tick(Engine&) override {}

  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool isMobile() const { return platform != RuntimePlatform::LinuxPlayer; }
};

}  // namespace engine::platform
