#pragma once
// The consumable skills: coins for the level (Coin), health back (Heal) and a fire wall on
// every fence (FireWallSkill). Coin and heal amounts follow the player's experience level,
// read from remote lists each time the skill is enabled; a list that is empty or does not
// parse is logged and the built-in list is used.
#include <string>
#include <vector>

#include "battle/skills/consumable_skill.h"
#include "engine/core/object.h"

namespace battle {

class Player;

class Coin : public ConsumableSkill {
 public:
  static inline const std::vector<int> kBuiltInGoldValues = {400, 400, 600, 1500, 2000, 4500};

  std::vector<int> GoldValues;
  engine::Ref<battle::Player> _player;

  int CurrentGold() const;
  std::string LevelInfo() const override;
  void ActivateSkill() override;
  void OnEnable() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const Coin& from) { ConsumableSkill::CopyAuthoredFrom(from); }
};

class Heal : public ConsumableSkill {
 public:
  static constexpr float kPunch = 0.1f;
  static inline const std::vector<float> kBuiltInHealthPercents = {15, 15, 20, 20, 30, 30};

  std::vector<float> IncreasePercentageList;
  engine::Ref<battle::Player> _player;

  float CurrentPercent() const;
  std::string LevelInfo() const override;
  void ActivateSkill() override;
  void OnEnable() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const Heal& from) { ConsumableSkill::CopyAuthoredFrom(from); }
};

class FireWallSkill : public ConsumableSkill {
 public:
  std::string levelInfo;          // data
  std::vector<float> damageList;  // fire damage, by the card copy's Level

  float CurrentDamage() const;
  std::string LevelInfo() const override { return levelInfo; }
  void ActivateSkill() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const FireWallSkill& from);
};

}  // namespace battle
