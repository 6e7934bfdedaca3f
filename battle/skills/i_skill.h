#pragma once
// What the level-up offers and the skill slots ask of a skill.
#include <string>

#include "engine/core/event.h"

namespace battle {

class Skill;
class ObtainableSkill;

class ISkill {
 public:
  virtual ~ISkill() = default;
  virtual float Cooldown() const = 0;  // kept for the data; no skill uses it
  virtual void SetCooldown(float value) = 0;
  virtual int Level() const = 0;
  virtual void SetLevel(int value) = 0;
  virtual std::string LevelInfo() const = 0;  // the figure an offer card shows
  virtual bool IsActivated() const = 0;
  virtual void SetIsActivated(bool value) = 0;
  virtual void ActivateSkill() = 0;
  virtual void DeactivateSkill() = 0;
  virtual Skill* TypeTag() const = 0;
  virtual void SetTypeTag(Skill* value) = 0;
  virtual engine::Event<>& TimeEnd() = 0;  // raised when the skill's timer runs out
};

// A skill that takes a slot.
class IObtainable {
 public:
  virtual ~IObtainable() = default;
  virtual bool IsPermanent() const = 0;
  virtual void SetIsPermanent(bool value) = 0;
  virtual ObtainableSkill* GetSkill() = 0;
};

}  // namespace battle
