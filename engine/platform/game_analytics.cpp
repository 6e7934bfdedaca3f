/*
 * Turns progression, design and ad calls into analytics log records that share one service name
 * and differ by kind. Of stores the engine pointer each call needs to reach the log; without it
 * nothing is recorded. Events do not depend on Initialize, which only sets a flag and records that
 * it was called.
 */
#include "engine/platform/game_analytics.h"

#include "engine/platform/analytics_log.h"

namespace engine::platform {

const char* ToString(GameAnalytics::ProgressionStatus status) {
  switch (status) {
    case GameAnalytics::ProgressionStatus::Start: return "Start";
    case GameAnalytics::ProgressionStatus::Complete: return "Complete";
    case GameAnalytics::ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enum, such as a cast integer; the switch has no default
  // case.
  return "?";
}

const char* ToString(GameAnalytics::AdType type) {
  switch (type) {
    case GameAnalytics::AdType::Interstitial: return "Interstitial";
    case GameAnalytics::AdType::RewardedVideo: return "RewardedVideo";
    case GameAnalytics::AdType::Banner: return "Banner";
  }
  return "?";
}

GameAnalytics& GameAnalytics::Of(Engine& engine) {
  GameAnalytics& g = engine.EnsureSystem<GameAnalytics>(Phase::EndOfFrame);
  g.engine_ = &engine;
  return g;
}

void GameAnalytics::Initialize() {
  // Repeated calls add no second "initialize" record.
  if (initialized_) return;
  initialized_ = true;
  if (engine_) AnalyticsLog::Of(*engine_).Record(kService, "initialize");
}

void GameAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02) {
  if (!engine_) return;
  AnalyticsLog::Of(*engine_).Record(
      kService, "progression",
      {{"status", ToString(status)}, {"progression01", progression01}, {"progression02", progression02}});
}

void GameAnalytics::AddDesignEvent(const std::string& eventName) {
  if (engine_) AnalyticsLog::Of(*engine_).Record(kService, "design", {{"event", eventName}});
}

void GameAnalytics::AddDesignEvent(const std::string& eventName, const std::string& text) {
  // The same kind as the overload without text, so readers tell the two apart by whether "text" is
  // present.
  if (engine_) AnalyticsLog::Of(*engine_).Record(kService, "design", {{"event", eventName}, {"text", text}});
}

void GameAnalytics::AddAdEvent(AdType type, const std::string& placement, const std::string& adUnitId) {
  if (!engine_) return;
  // The action is fixed, and the type is written as its name, not its number.
  AnalyticsLog::Of(*engine_).Record(
      kService, "ad", {{"action", "Show"}, {"adType", ToString(type)}, {"placement", placement}, {"adUnit", adUnitId}});
}

}  // namespace engine::platform
