#pragma once
// Why the game stands still. The engine owns the time scale: it is 0 while any reason is held
// and the game's own scale (slow motion included) otherwise, so overlapping holders (a popup
// under an interstitial, the offline prompt over a popup) never restart the game under each
// other. A reason is held or not: holding it twice and releasing it once releases it.
#include <cstdint>
#include <string_view>

namespace engine {

enum class PauseReason : std::uint8_t {
  LevelStart,     // a level scene waits for its start
  Popup,          // an in-level panel is open
  LevelEnd,       // the level is lost and the end panel is on its way
  Ad,             // a full-screen ad is showing
  OfflinePrompt,  // the network offline prompt is up
  BackendPrompt,  // a backend prompt (consent, update) holds the game
};
inline constexpr int kPauseReasonCount = 6;

// Reasons that belong to the scenes loaded at the time: a single-mode scene load releases
// them, so a level left or reloaded from under a popup does not stay frozen.
constexpr bool IsScenePause(PauseReason r) {
  return r == PauseReason::LevelStart || r == PauseReason::Popup || r == PauseReason::LevelEnd;
}

std::string_view ToString(PauseReason r);

}  // namespace engine
