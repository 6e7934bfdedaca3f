#pragma once
// Tuning shared by every level (data asset "battle/battle_settings"): the enemy kinds, the
// gold pickup tiers and their flight, the floating numbers, the status-effect templates and
// the fences. A level's own file holds only its waves and its camp layout.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/animation_curve.h"

namespace battle {

// Colours are authored as [r, g, b, a] with channels 0..255.
engine::Color ColorFromJson32(const nlohmann::json& j, engine::Color fallback);

enum class EnemyKindRole { Ordinary, ChestnutBoss, FenceBoss };

struct EnemyKindSettings {
  EnemyKindRole Role = EnemyKindRole::Ordinary;
  float Scale = 1;
  float Radius = 0.5f;  // collider
  float Height = 1.8f;
  engine::Vector3 Extents{0.5f, 0.9f, 0.5f};  // the model's bounds, half sizes
  engine::Vector3 EndPosition{25, 0, 0};      // strike pose, Euler degrees from rest
  engine::AnimationCurve HitCurve;            // strike pose over the attack period
  engine::Color Color{0.6f, 0.8f, 0.4f, 1};
  std::string Mesh = "enemy";
  // Fence-trapping boss.
  float EffectStart = 4;           // seconds before the first volley
  float EffectResetCooldown = 9;   // seconds between volleys
  int AttackSpawnCount = 2;        // traps per volley
};

struct GoldTierSettings {
  int Value = 0;
  std::string Sprite = "gold";
  float Scale = 1;
};

struct EffectSettings {
  float impactDuration = 3;
  float reiterationDuration = 1;
  float passiveEffectDamage = 5;
  engine::Color damageColor = engine::Color::white();
  float slowEffectRatio = 0.2f;  // freeze
  int shockCount = 3;            // shock
  float shockInterval = 0.05f;   // shock
};

struct FloatingTextSettings {
  float Duration = 1;
  float FloatHeight = 1.5f;
  engine::AnimationCurve MoveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

struct FenceSettings {
  int MaxEnemy = 5;
  float MaxColorRate = 0.56f;
  float HitDuration = 0.7f;
};

struct BattleSettings {
  std::map<std::string, EnemyKindSettings> EnemyKinds;
  std::vector<GoldTierSettings> GoldTiers;
  float CollectRange = 0.01f;
  float CollectDuration = 0.6f;
  engine::AnimationCurve CollectAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  FloatingTextSettings FloatingText;
  EffectSettings Fire, Poison, Freeze, Shock, Stun;
  FenceSettings Fence;
};

void from_json(const nlohmann::json& j, EnemyKindSettings& s);
void from_json(const nlohmann::json& j, GoldTierSettings& s);
void from_json(const nlohmann::json& j, EffectSettings& s);
void from_json(const nlohmann::json& j, FloatingTextSettings& s);
void from_json(const nlohmann::json& j, FenceSettings& s);
void from_json(const nlohmann::json& j, BattleSettings& s);

}  // namespace battle
