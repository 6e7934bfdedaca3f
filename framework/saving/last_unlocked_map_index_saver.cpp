#include "framework/saving/last_unlocked_map_index_saver.h"

#include "engine/storage/settings.h"

namespace framework {

int LastUnlockedMapIndexSaver::Load() { return engine::Engine::Current().settings().GetInt(MapLevelString, 0); }
void LastUnlockedMapIndexSaver::Save(int currenLevel) {
  engine::Engine::Current().settings().SetInt(MapLevelString, currenLevel);
}

}  // namespace framework
