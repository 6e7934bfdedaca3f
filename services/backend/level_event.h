/*
 * Gives level events fixed numbers and printable names; a value cast from outside the enum falls
 * through to "?".
 */
#pragma once
namespace services {

enum class LevelEvent { None = 0, Start = 1, Fail = 2, Complete = 3, Pause = 4 };

inline const char* LevelEventName(LevelEvent e) {
  switch (e) {
    case LevelEvent::None: return "None";
    case LevelEvent::Start: return "Start";
    case LevelEvent::Fail: return "Fail";
    case LevelEvent::Complete: return "Complete";
    case LevelEvent::Pause: return "Pause";
  }
  return "?";
}

}  // namespace services
