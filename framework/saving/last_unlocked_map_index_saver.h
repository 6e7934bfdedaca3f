#pragma once
// The last unlocked map card, "Map_Level" (default 0). Static operations: no state.
// A stored index below 0, or past the challenge card when the number of cards is given, is
// said once and read as 0 (framework/saving/stored_values.h).
#include "framework/core/singleton.h"

namespace framework {

class LastUnlockedMapIndexSaver : public Singleton<LastUnlockedMapIndexSaver> {
 public:
  static constexpr const char* MapLevelString = "Map_Level";
  static int Load();
  // The same, also refusing an index past the challenge card (mapCardCount - 2).
  static int Load(int mapCardCount);
  static void Save(int currenLevel);
};

}  // namespace framework
