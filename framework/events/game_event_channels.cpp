/*
 * Keeps the channel table as a function-local static, built on first call, and registers its
 * clearing with the engine's static reset.
 */
#include "framework/events/game_event_channels.h"

#include "engine/core/statics.h"

namespace framework {

std::map<GameEventChannels::Key, std::shared_ptr<void>>& GameEventChannels::Table() {
  static std::map<Key, std::shared_ptr<void>> table;
  return table;
}

namespace {
ENGINE_STATIC_RESET([] { GameEventChannels::Clear(); });
}

}  // namespace framework
