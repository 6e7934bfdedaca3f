#pragma once
// Calls from the framework to subsystems built on top of it. Each hook is empty until the
// subsystem that owns the call connects it; an empty hook does nothing (or answers with the
// stated fallback), so the framework runs on its own.
//
// Hooks are reset for every fresh engine (so a test's lambdas never leak into the next test):
// connect them after the Engine is constructed, e.g. where that subsystem installs itself at
// start-up.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/flow/ftue_type.h"

namespace engine::ui {
class Text;
}

namespace framework {

struct Hooks {
  // Analytics facade: the level-progression records, named by the level ("7" or
  // "level_tutorial").
  static std::function<void(const std::string& level)> LogLevelStartEvent;
  static std::function<void(const std::string& level)> LogLevelCompleteEvent;
  static std::function<void(const std::string& level)> LogLevelFailEvent;

  // Attribution milestones sent when a level is completed.
  static std::function<void(int stage)> StageCompletedAttributionEvent;
  static std::function<void()> LevelSuccessAttributionEvent;

  // Guidance runner: whether a guidance track is over. Empty: every track counts as over,
  // so level records carry the level number rather than "level_tutorial".
  static std::function<bool(FTUEType track)> IsFTUEOver;

  // Ad manager: its ticket icon sprite name; empty hook or no manager: nothing.
  static std::function<std::optional<std::string>()> TicketIconSprite;

  // Analytics facade: a rewarded prompt was offered or declined (its prompt id).
  static std::function<void(const std::string& promptID)> LogPromptOfferedEvent;
  static std::function<void(const std::string& promptID)> LogPromptDeclinedEvent;

  // The link under a screen point of an interface text (its link id), and the platform's URL
  // opener. Empty: no link is found, nothing opens.
  static std::function<std::optional<std::string>(const engine::ui::Text& text, engine::Vector2 screen)> LinkAt;
  static std::function<void(const std::string& url)> OpenURL;

  // Every hook back to empty.
  static void Reset();
};

}  // namespace framework
