#pragma once
// The battle record of one weapon (a data asset): per-level power and length, the start
// level, the weapon template and its passive skill.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/weapon_in_game_level.h"
#include "engine/core/game_object.h"
#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponInGameStatData {
  enum class WeaponSkill { SKILL_NONE = 0, SKILL_FIRE = 1, SKILL_FREEZE = 2, SKILL_SHOCK = 3, SKILL_POISON = 4 };

  static constexpr const char* StrNone = "None";
  static constexpr const char* StrFire = "Fire";
  static constexpr const char* StrFreeze = "Freeze";
  static constexpr const char* StrShock = "Shock";
  static constexpr const char* StrPoison = "Poison";

  std::vector<WeaponInGameLevel> WeaponLevelData;
  int InGameStartLevel = 0;
  engine::Prefab WeaponTemplate;  // set by the scene builders, not authored in JSON
  WeaponSkill Skill = WeaponSkill::SKILL_NONE;
  std::string SkillName;

  static const char* SkillNameOf(WeaponSkill skill) {
    switch (skill) {
      case WeaponSkill::SKILL_NONE: return StrNone;
      case WeaponSkill::SKILL_FIRE: return StrFire;
      case WeaponSkill::SKILL_FREEZE: return StrFreeze;
      case WeaponSkill::SKILL_SHOCK: return StrShock;
      case WeaponSkill::SKILL_POISON: return StrPoison;
    }
    return "";
  }
};

// The skill is authored as its number; SkillName follows it on load.
inline void from_json(const nlohmann::json& j, WeaponInGameStatData& w) {
  engine::GetIf(j, "WeaponLevelData", w.WeaponLevelData);
  engine::GetIf(j, "InGameStartLevel", w.InGameStartLevel);
  int skill = static_cast<int>(w.Skill);
  engine::GetIf(j, "Skill", skill);
  w.Skill = static_cast<WeaponInGameStatData::WeaponSkill>(skill);
  w.SkillName = WeaponInGameStatData::SkillNameOf(w.Skill);
}

// A weapon with no level to play, or one that reaches nothing.
inline std::string AssetProblem(const WeaponInGameStatData& w) {
  if (w.WeaponLevelData.empty()) return "WeaponLevelData holds no level";
  for (const WeaponInGameLevel& l : w.WeaponLevelData) {
    if (!(l.power >= 0)) return "a power in WeaponLevelData is negative";
    if (!(l.length > 0)) return "a length in WeaponLevelData must be above 0";
  }
  return {};
}

}  // namespace battle
