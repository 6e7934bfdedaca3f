/*
 * Turns the battle settings JSON into the settings structs, one from_json overload per struct,
 * with the top-level one handing each nested block to its own reader. Vectors, colours and curves
 * go through small local helpers that leave the field untouched when its key is absent, so the
 * defaults in the structs stand in for what the file omits. Malformed vectors and colours are
 * logged and also keep the default.
 */
#include "battle/battle_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/json_bind.h"

namespace battle {

namespace {
// A missing key is silent, while a value of the wrong shape warns. All three elements are checked
// before the field is written, so it is never half updated.
void GetVec3(const nlohmann::json& j, const char* key, engine::Vector3& field) {
  if (!j.is_object() || !j.contains(key)) return;
  const auto& v = j.at(key);
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    field = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return;
  }
  engine::log::Warning(std::string("json: member '") + key + "' is not [x, y, z]; default kept");
}

// The field's present value is passed as the fallback, so a bad colour writes back what was there.
void GetColor(const nlohmann::json& j, const char* key, engine::Color& field) {
  if (j.is_object() && j.contains(key)) field = ColorFromJson32(j.at(key), field);
}

void GetCurve(const nlohmann::json& j, const char* key, engine::AnimationCurve& field) {
  if (j.is_object() && j.contains(key)) engine::from_json(j.at(key), field);
}
}  // namespace

// Any bad channel rejects the whole colour, so the result never mixes file values with the
// fallback.
engine::Color ColorFromJson32(const nlohmann::json& j, engine::Color fallback) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
    engine::log::Warning("json: a colour must be [r, g, b, a] in 0..255; default kept");
    return fallback;
  }
  // Alpha starts at 255, so a three-channel colour is opaque. [51, 102, 300] gives 0.2, 0.4, 1 and
  // alpha 1, the 300 being clamped first.
  float c[4] = {255, 255, 255, 255};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      engine::log::Warning("json: a colour channel is not a number; default kept");
      return fallback;
    }
    c[i] = std::clamp(j[i].get<float>(), 0.f, 255.f);
  }
  return {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, c[3] / 255.f};
}

void from_json(const nlohmann::json& j, EnemyKindSettings& s) {
  // Names must match exactly, including case. A missing role, "Ordinary" and an unknown name all
  // leave Role as it was, which is Ordinary in a fresh struct; only the unknown name warns.
  std::string role;
  engine::GetIf(j, "Role", role);
  if (role == "ChestnutBoss")
    s.Role = EnemyKindRole::ChestnutBoss;
  else if (role == "FenceBoss")
    s.Role = EnemyKindRole::FenceBoss;
  else if (!role.empty() && role != "Ordinary")
    engine::log::Warning("battle settings: unknown enemy role '" + role + "'; an ordinary enemy");
  engine::GetIf(j, "Scale", s.Scale);
  engine::GetIf(j, "Radius", s.Radius);
  engine::GetIf(j, "Height", s.Height);
  GetVec3(j, "Extents", s.Extents);
  GetVec3(j, "EndPosition", s.EndPosition);
  GetCurve(j, "HitCurve", s.HitCurve);
  GetColor(j, "Color", s.Color);
  engine::GetIf(j, "Mesh", s.Mesh);
  engine::GetIf(j, "EffectStart", s.EffectStart);
  engine::GetIf(j, "EffectResetCooldown", s.EffectResetCooldown);
  engine::GetIf(j, "AttackSpawnCount", s.AttackSpawnCount);
}

void from_json(const nlohmann::json& j, GoldTierSettings& s) {
  engine::GetIf(j, "Value", s.Value);
  engine::GetIf(j, "Sprite", s.Sprite);
  engine::GetIf(j, "Scale", s.Scale);
}

void from_json(const nlohmann::json& j, EffectSettings& s) {
  engine::GetIf(j, "impactDuration", s.impactDuration);
  engine::GetIf(j, "reiterationDuration", s.reiterationDuration);
  engine::GetIf(j, "passiveEffectDamage", s.passiveEffectDamage);
  GetColor(j, "damageColor", s.damageColor);
  engine::GetIf(j, "slowEffectRatio", s.slowEffectRatio);
  engine::GetIf(j, "shockCount", s.shockCount);
  engine::GetIf(j, "shockInterval", s.shockInterval);
}

void from_json(const nlohmann::json& j, FloatingTextSettings& s) {
  engine::GetIf(j, "Duration", s.Duration);
  engine::GetIf(j, "FloatHeight", s.FloatHeight);
  GetCurve(j, "MoveCurve", s.MoveCurve);
}

void from_json(const nlohmann::json& j, FenceSettings& s) {
  engine::GetIf(j, "MaxEnemy", s.MaxEnemy);
  engine::GetIf(j, "MaxColorRate", s.MaxColorRate);
  engine::GetIf(j, "HitDuration", s.HitDuration);
}

// The keys are the contract with the data file: renaming one here makes the file's value go
// unread.
void from_json(const nlohmann::json& j, BattleSettings& s) {
  engine::GetIf(j, "EnemyKinds", s.EnemyKinds);
  engine::GetIf(j, "GoldTiers", s.GoldTiers);
  engine::GetIf(j, "CollectRange", s.CollectRange);
  engine::GetIf(j, "CollectDuration", s.CollectDuration);
  GetCurve(j, "CollectAnimationCurve", s.CollectAnimationCurve);
  engine::GetIf(j, "FloatingText", s.FloatingText);
  engine::GetIf(j, "Fire", s.Fire);
  engine::GetIf(j, "Poison", s.Poison);
  engine::GetIf(j, "Freeze", s.Freeze);
  engine::GetIf(j, "Shock", s.Shock);
  engine::GetIf(j, "Stun", s.Stun);
  engine::GetIf(j, "Fence", s.Fence);
}

}  // namespace battle
