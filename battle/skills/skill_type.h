#pragma once
// The kinds of skill a level-up card can grant. The offers put the name into their analytics
// event names ("rewarded-" + name + "-claimed").
namespace battle {

enum class SkillType : int {
  Coin = 0,
  FireWall = 1,
  Heal = 2,
  Arrow = 3,
  Boomerang = 4,
  Thunder = 5,
  CriticalChance = 6,
  CriticalDamage = 7,
  Trap = 8,
  Shock = 9,
};

inline const char* SkillTypeName(SkillType type) {
  switch (type) {
    case SkillType::Coin: return "Coin";
    case SkillType::FireWall: return "FireWall";
    case SkillType::Heal: return "Heal";
    case SkillType::Arrow: return "Arrow";
    case SkillType::Boomerang: return "Boomerang";
    case SkillType::Thunder: return "Thunder";
    case SkillType::CriticalChance: return "CriticalChance";
    case SkillType::CriticalDamage: return "CriticalDamage";
    case SkillType::Trap: return "Trap";
    case SkillType::Shock: return "Shock";
  }
  return "Unknown";
}

}  // namespace battle
