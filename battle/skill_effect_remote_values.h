/*
 * Holds the effect durations that skills read, paired with the keys they are stored under. The
 * numbers below are start values and stand until a setter replaces them. Setters store what they
 * get without a range check, so a reader that divides by a duration has to handle zero itself, as
 * the boomerang skill does.
 */
#pragma once
// Remote durations (seconds) of the cooldown skills' effects, each key with its value.
#include <string>

namespace battle {

class SkillEffectRemoteValues {
 public:
  const std::string& KeySkillEffectFireWallDuration() const { return keyFireWall_; }
  const std::string& KeySkillEffectBoomerangDuration() const { return keyBoomerang_; }
  const std::string& KeySkillEffectArrowDuration() const { return keyArrow_; }
  const std::string& KeySkillEffectStunDuration() const { return keyStun_; }
  const std::string& KeySkillEffectThunderDuration() const { return keyThunder_; }

  float ValueSkillEffectFireWallDuration() const { return fireWall_; }
  float ValueSkillEffectBoomerangDuration() const { return boomerang_; }
  float ValueSkillEffectArrowDuration() const { return arrow_; }
  float ValueSkillEffectStunDuration() const { return stun_; }
  float ValueSkillEffectThunderDuration() const { return thunder_; }
  // A new value does not reach a skill that has already copied its duration. The arrow and thunder
  // skills copy theirs when enabled, and the boomerang when it first builds its object.
  void SetValueSkillEffectFireWallDuration(float v) { fireWall_ = v; }
  void SetValueSkillEffectBoomerangDuration(float v) { boomerang_ = v; }
  void SetValueSkillEffectArrowDuration(float v) { arrow_ = v; }
  void SetValueSkillEffectStunDuration(float v) { stun_ = v; }
  void SetValueSkillEffectThunderDuration(float v) { thunder_ = v; }

 private:
  std::string keyFireWall_ = "fire-wall-effect-duration";
  std::string keyBoomerang_ = "boomerang-effect-duration";
  std::string keyArrow_ = "arrow-effect-duration";
  std::string keyStun_ = "stun-effect-duration";
  std::string keyThunder_ = "thunder-effect-duration";
  float fireWall_ = 15;
  float boomerang_ = 10;
  float arrow_ = 10;
  float stun_ = 10;
  float thunder_ = 6;
};

}  // namespace battle
