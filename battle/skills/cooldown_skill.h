#pragma once
// Obtainable skills that act again and again on a fixed period of game time: they deploy at
// once when obtained or levelled, then every `duration` seconds; the slot icon's cooldown
// image shows the share of the period left. Members: arrow, boomerang, stun, thunder.
#include <string>

#include "battle/skills/obtainable_skill.h"

namespace battle {

class CooldownSkill : public ObtainableSkill {
 public:
  std::string levelInfo;  // data
  float duration = 10;    // the period, seconds
  float _remainingTime = 999;

  std::string LevelInfo() const override { return levelInfo; }
  void ActivateSkill() override;
  void OnTimeEnded() override { DeploySkill(); }
  virtual void DeploySkill();
  // The per-frame step while activated (game time).
  virtual void CooldownStep();

  void Update() override { CooldownStep(); }

  void CopyAuthoredFrom(const CooldownSkill& from);

 protected:
  void SetSlotFill(float fill);
};

}  // namespace battle
