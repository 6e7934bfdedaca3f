/*
 * Defines the level-up hook empty and empties it on each static reset.
 */
#include "battle/wave_hooks.h"

#include "engine/core/statics.h"

namespace battle {

std::function<void()> WaveHooks::PickLevelUpSkills;

ENGINE_STATIC_RESET([] {
  WaveHooks::PickLevelUpSkills = nullptr;
});

}  // namespace battle
