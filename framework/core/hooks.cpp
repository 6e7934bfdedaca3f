/*
 * Holds the storage of the framework's static hooks and empties them through a registered reset.
 * Subsystems assign the hooks after the engine exists, because the reset would wipe an earlier
 * assignment.
 */
#include "framework/core/hooks.h"

#include "engine/core/statics.h"

namespace framework {

// Defined here, not inline in the header, so that any use of a hook links this file and its
// reset below.
std::function<void(const std::string&)> Hooks::LogLevelStartEvent;
std::function<void(const std::string&)> Hooks::LogLevelCompleteEvent;
std::function<void(const std::string&)> Hooks::LogLevelFailEvent;
std::function<void(int)> Hooks::StageCompletedAttributionEvent;
std::function<void()> Hooks::LevelSuccessAttributionEvent;
std::function<bool(FTUEType)> Hooks::IsFTUEOver;
std::function<std::optional<std::string>()> Hooks::TicketIconSprite;
std::function<void(const std::string&)> Hooks::LogPromptOfferedEvent;
std::function<void(const std::string&)> Hooks::LogPromptDeclinedEvent;
std::function<std::optional<std::string>(const engine::ui::Text&, engine::Vector2)> Hooks::LinkAt;
std::function<void(const std::string&)> Hooks::OpenURL;

// A hook added above needs a line here too. One left out would keep its lambda, and whatever that
// captured, into the next engine. Assigning nullptr makes a std::function empty, which callers can
// test before calling.
void Hooks::Reset() {
  LogLevelStartEvent = nullptr;
  LogLevelCompleteEvent = nullptr;
  LogLevelFailEvent = nullptr;
  StageCompletedAttributionEvent = nullptr;
  LevelSuccessAttributionEvent = nullptr;
  IsFTUEOver = nullptr;
  TicketIconSprite = nullptr;
  LogPromptOfferedEvent = nullptr;
  LogPromptDeclinedEvent = nullptr;
  LinkAt = nullptr;
  OpenURL = nullptr;
}

ENGINE_STATIC_RESET([] { Hooks::Reset(); });

}  // namespace framework
