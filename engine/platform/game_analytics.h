#pragma once
// The game-analytics service stand-in: progression, design (custom) and ad events, each
// recorded in the analytics log under "game_analytics".
#include <string>

#include "engine/core/engine.h"

namespace engine::platform {

class GameAnalytics : public System {
 public:
  static constexpr const char* kService = "game_analytics";
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class AdType { Interstitial, RewardedVideo, Banner };

  static GameAnalytics& Of(Engine& engine);

  void Initialize();
  bool initialized() const { return initialized_; }

  void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02);
  // A custom event without parameters, or with one text.
  void AddDesignEvent(const std::string& eventName);
  void AddDesignEvent(const std::string& eventName, const std::string& text);
  // An ad shown: its kind, the placement and the unit.
  void AddAdEvent(AdType type, const std::string& placement, const std::string& adUnitId);

  void Tick(Engine&) override {}

 private:
  Engine* engine_ = nullptr;
  bool initialized_ = false;
};

const char* ToString(GameAnalytics::ProgressionStatus status);
const char* ToString(GameAnalytics::AdType type);

}  // namespace engine::platform
