#include "battle/wave_hooks.h"

#include "engine/core/statics.h"

namespace battle {

std::function<void()> WaveHooks::PickLevelUpSkills;
std::function<std::vector<Fence*>()> WaveHooks::FenceList;

ENGINE_STATIC_RESET([] {
  WaveHooks::PickLevelUpSkills = nullptr;
  WaveHooks::FenceList = nullptr;
});

}  // namespace battle
