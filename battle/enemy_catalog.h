#pragma once
// The enemy kinds of the battle settings as templates: each kind builds its object (enemy
// component, character controller, model with renderers) from its settings. The templates
// own what they share (settings, materials), so a resolved wave list outlives the catalog.
#include <map>
#include <memory>
#include <string>

#include "battle/battle_settings.h"
#include "engine/anim/material.h"
#include "engine/core/game_object.h"

namespace battle {

// Materials every enemy shares: hit flash, death fade and the status colours.
struct EnemySharedMaterials {
  engine::MaterialPtr Flash, Death, Poison, Shock, Fire, Freeze, Stun;
  static std::shared_ptr<const EnemySharedMaterials> Make();
};

class EnemyCatalog {
 public:
  EnemyCatalog() = default;
  explicit EnemyCatalog(const BattleSettings& settings);

  // The template of a kind; empty for an unknown kind.
  engine::Prefab Template(const std::string& kind) const;
  bool Has(const std::string& kind) const { return templates_.count(kind) > 0; }
  void Add(const std::string& kind, engine::Prefab prefab) { templates_[kind] = std::move(prefab); }

  // Builds one enemy of a kind on `object`.
  static void Build(engine::GameObject& object, const EnemyKindSettings& kind, engine::MaterialPtr body,
                    const EnemySharedMaterials& shared);

 private:
  std::map<std::string, engine::Prefab> templates_;
};

}  // namespace battle
