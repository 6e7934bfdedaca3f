#pragma once
// Obtainable skills that act once per level: the two critical skills here, the trap skill in
// trap_skill.h. The critical values stay on the player until the next level overwrites them.
#include <string>
#include <vector>

#include "battle/skills/obtainable_skill.h"

namespace battle {

class PermanentSkill : public ObtainableSkill {
 public:
  std::string levelInfo;  // data: the card's figure

  std::string LevelInfo() const override { return levelInfo; }
  void OnTimeEnded() override {}
  void OnEnable() override;

  void CopyAuthoredFrom(const PermanentSkill& from);
};

class CriticalChanceSkill : public PermanentSkill {
 public:
  std::vector<float> ChanceList;  // becomes Player.CriticalChance, by Level

  void ActivateSkill() override;
  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const CriticalChanceSkill& from);
};

class CriticalDamageSkill : public PermanentSkill {
 public:
  std::vector<float> DamageRateList;  // becomes Player.CriticalDamage, by Level

  void ActivateSkill() override;
  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const CriticalDamageSkill& from);
};

}  // namespace battle
