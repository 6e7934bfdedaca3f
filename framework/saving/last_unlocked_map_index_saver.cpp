#include "framework/saving/last_unlocked_map_index_saver.h"

#include <algorithm>
#include <climits>

#include "engine/storage/settings.h"
#include "framework/saving/stored_values.h"

namespace framework {

int LastUnlockedMapIndexSaver::Load() { return LoadStoredInt(MapLevelString, 0, 0, INT_MAX, "map card index"); }

int LastUnlockedMapIndexSaver::Load(int mapCardCount) {
  // The closing card is never unlocked by play: the highest index stored is the challenge card's.
  return LoadStoredInt(MapLevelString, 0, 0, std::max(0, mapCardCount - 2), "map card index");
}
void LastUnlockedMapIndexSaver::Save(int currenLevel) {
  engine::Engine::Current().settings().SetInt(MapLevelString, currenLevel);
}

}  // namespace framework
