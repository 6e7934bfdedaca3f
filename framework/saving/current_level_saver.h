#pragma once
// The map level being played, "Current_Level" (default 0). It drives analytics level
// numbers, minimum-level rules and the map cards; PlayerPrefKeys::CurrentLevel is another
// counter. The operations are static (the saver has no state), so they work whether or not
// the component stands in the loaded scene: call CurrentLevelSaver::Load().
#include "framework/core/singleton.h"

namespace framework {

class CurrentLevelSaver : public Singleton<CurrentLevelSaver> {
 public:
  static constexpr const char* CurrentLevelString = "Current_Level";
  static int Load();
  static void Save(int currentLevel);
  static void IncreaseCurrentLevel();  // Save(Load() + 1)
};

}  // namespace framework
