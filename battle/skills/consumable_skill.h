#pragma once
// Skills that act once each time their card is picked and never take a slot: the card's own
// copy is activated directly and its Level never changes. Members: coin, heal, fire wall.
#include "battle/skills/skill.h"

namespace battle {

class ConsumableSkill : public Skill {
 public:
  void ActivateSkill() override;
  // Not supported: the slots never deactivate a consumable. Logged, nothing changes.
  void DeactivateSkill() override;

  void CopyAuthoredFrom(const ConsumableSkill& from) { CopySkillFrom(from); }
};

}  // namespace battle
