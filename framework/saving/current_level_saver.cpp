/*
 * Reads and writes one stored integer directly in the settings store, without a range check on the
 * way in or out.
 */
#include "framework/saving/current_level_saver.h"

#include "engine/storage/settings.h"
#include "framework/saving/stored_values.h"

namespace framework {

int CurrentLevelSaver::Load() { return engine::Engine::Current().settings().GetInt(CurrentLevelString, 0); }
void CurrentLevelSaver::Save(int currentLevel) {
  engine::Engine::Current().settings().SetInt(CurrentLevelString, currentLevel);
}
// At INT_MAX the counter stays there instead of wrapping.
void CurrentLevelSaver::IncreaseCurrentLevel() { Save(SaturatingAdd(Load(), 1)); }

}  // namespace framework
