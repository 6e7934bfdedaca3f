#pragma once
// The last unlocked map card, "Map_Level" (default 0). Static operations: no state.
#include "framework/core/singleton.h"

namespace framework {

class LastUnlockedMapIndexSaver : public Singleton<LastUnlockedMapIndexSaver> {
 public:
  static constexpr const char* MapLevelString = "Map_Level";
  static int Load();
  static void Save(int currenLevel);
};

}  // namespace framework
