#pragma once
// Builds the battle side of a level scene that the patrol does not own: the camp (tent and
// fences), the main camera over it, the spawner with its wave clock, spawn grid and trap
// spots, the gold drops, the floating numbers, the status-effect templates and the particle pools they use.
//
//   battle::BuildCamp(root, levelNumber);   // in the level scene's builder
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace battle {

struct BattleSettings;
struct LevelData;
class EffectTemplates;
class Fence;
class FloatingTextPooler;
class ItemDrop;
class SpawnManager;
class Tent;

struct CampObjects {
  engine::Ref<SpawnManager> spawner;
  engine::Ref<Tent> tent;
  std::vector<engine::Ref<Fence>> fences;
  engine::Ref<ItemDrop> itemDrop;
  engine::Ref<FloatingTextPooler> floatingTexts;
  engine::Ref<EffectTemplates> effects;
};

inline constexpr const char* kBattleSettingsAsset = "battle/battle_settings";

CampObjects BuildCamp(engine::GameObject& root, const LevelData& level, const BattleSettings& settings);
// Loads the battle settings and level N (1-based, "levels/level_N"); a level that cannot be
// read is logged and level 1 is built instead.
CampObjects BuildCamp(engine::GameObject& root, int levelNumber);
// The same for a level asset named outright; one that cannot be read falls back to level 1.
CampObjects BuildCamp(engine::GameObject& root, const std::string& levelAsset);
// The floating numbers' manager and pool under root (also the test scenes').
FloatingTextPooler* BuildFloatingTexts(engine::GameObject& root, const BattleSettings& settings);
// The settings asset, or built-in settings (logged) when it cannot be read.
std::shared_ptr<BattleSettings> LoadBattleSettings(engine::GameObject& anyObject);

}  // namespace battle
