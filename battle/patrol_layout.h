#pragma once
// The authored layout and tuning of the camp patrol (assets/levels/camp.json): the path's
// waypoints, the pit stop, walking and spawn points, the patrol's speeds and curves, the
// guardians' and the weapon template's values. Vectors are [x, y, z]; colours [r, g, b, a]
// (0..1, or 0..255 for the weapon's number colours).
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/rotate_turn.h"
#include "engine/anim/gradient.h"
#include "engine/core/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {
class Engine;
}

namespace battle {

struct CampMovement {
  RotateTurn rotateTurn = RotateTurn::CounterClockWise;
  float tapIncrease = 0.2f;
  float speedIndicator = 0;
  float speedAccelerationDecrease = 0.35f;
  float guardSpeedIncrementalRange = 0.12f;
  float guardSpeed = 0.06f;
  engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ease changeCurve = engine::Ease::Linear;
  engine::Ease mergeCurve = engine::Ease::Linear;
};

struct CampPatrol {
  float pitStopDistance = 3.5f;
  float addingDuration = 0.3f;
  float jumpDuration = 1;
  int patrolCapacity = 8;
  std::vector<engine::Gradient> trailRendererColors;
};

struct CampGuardians {
  float heroBaseScale = 1.25f;
  std::vector<float> damageMultiplierList{1};
  engine::Vector3 weaponHolder{0, 1.1f, 0};
};

struct CampWeapon {
  float hitRadius = 0.5f;
  float hitLength = 3.2f;  // the hit capsule lies across the path, centred on the guardian
  std::array<std::uint8_t, 4> damageColor{255, 255, 255, 255};
  std::array<std::uint8_t, 4> critDamageColor{255, 196, 0, 255};
  std::vector<float> levelScale{1};
  int defaultWeapon = 0;  // index in the weapon list when no weapon is equipped
};

struct PatrolLayout {
  std::vector<engine::Vector3> waypoints;
  engine::Vector3 pitStop;
  engine::Vector3 walkingPoint;
  engine::Vector3 spawnPoint;
  CampMovement movement;
  CampPatrol patrol;
  CampGuardians guardians;
  CampWeapon weapon;
};

void from_json(const nlohmann::json& j, PatrolLayout& c);

// The named layout asset; a built-in ring (logged) when it is missing or has fewer than
// three waypoints, so a level always has a path.
PatrolLayout LoadPatrolLayout(engine::Engine& engine, const std::string& asset = "levels/camp");

}  // namespace battle
