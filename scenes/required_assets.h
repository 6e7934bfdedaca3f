#pragma once
// The data files the game cannot run without: the scene lists, the map cards, the weapons,
// every level with the enemy stats it names (and the challenger's), the enemy order of remote
// stats, and the chest tables. They are checked once when the program starts, so a broken one
// stops it there with the file's name rather than a menu or a level going wrong later.
//
// Files with a built-in stand-in (the camp path, the battle settings, the skills, the splash
// texts, the level-end gem amounts) are not among them: they say their file and play on.
#include <vector>

#include "engine/storage/assets.h"

namespace engine {
class Engine;
}

namespace scenes {

// Loads every required file; the ones that cannot be used, each already said in an error line
// that names it (empty when all can be used).
std::vector<engine::AssetFailure> RequiredAssetFailures(engine::Engine& engine);

}  // namespace scenes
