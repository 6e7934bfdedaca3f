#pragma once
// Calls from the waves and the camp to the level screen's parts that are not built yet. Each
// hook is empty until its owner connects it; an empty hook does nothing (or the caller uses
// the stated fallback). Reset with every fresh engine.
#include <functional>

namespace battle {

struct WaveHooks {
  // Every level-up button picks its skill (the spawner is enabled).
  static std::function<void()> PickLevelUpSkills;
};

}  // namespace battle
