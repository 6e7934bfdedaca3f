#pragma once
// The patrol's part of a level scene, built from the camp layout: the player, the path with
// its carts' manager and mover, the patrol manager with its points, and the guardian and
// weapon templates.
#include <memory>

#include "battle/patrol_layout.h"
#include "engine/core/game_object.h"

namespace engine {
class Scene;
}

namespace battle {
struct WeaponInGameStatData;
}

namespace battle {

// What the patrol builder made, for the rest of the level builder and for tests.
struct PatrolObjects {
  engine::GameObject* player = nullptr;  // the Player
  engine::GameObject* patrol = nullptr;  // DollyManager, PatrolMovement, PatrolManager, SmoothPath
};

void BuildPlayer(engine::Scene& scene, PatrolObjects& out);
void BuildPatrol(engine::Scene& scene, const PatrolLayout& camp, PatrolObjects& out);

// Templates, also used by tests. The guardian's model carries an Animator with the
// parameters Idle, Run, Mirror, Win and Lose.
engine::Prefab HeroTemplate(const PatrolLayout& camp);
engine::Prefab FellowTemplate(const PatrolLayout& camp);
// A weapon: the Weapon on its object, a trigger capsule across the path with the hit trigger
// on a child, and a trail.
engine::Prefab WeaponTemplate(const PatrolLayout& camp);

// Makes sure a weapon is equipped for the level: the equipped record when there is one,
// else the layout's default entry of the weapon list asset (else a plain built-in weapon);
// gives it the weapon template when it has none.
void EnsureEquippedWeapon(engine::Engine& engine, const PatrolLayout& camp);

}  // namespace battle
