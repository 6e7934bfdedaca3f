#pragma once
// Base of every skill component. A skill is identified by its offer card's ID: the template,
// the card's copy and the slot manager's copy of one skill share it, and the game matches
// skills by ID, never by identity.
//
// Copies: a card instantiates its skill's template; the slot manager copies the card's copy
// (InstantiateCopy). A copy takes only the authored fields (type, level, tables, texts,
// templates), never run-time state such as TimeEnd subscribers or the slot icon, so a copy's
// timer can never reach the object it was copied from.
#include <string>

#include "battle/skills/i_skill.h"
#include "battle/skills/skill_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace battle {

class Skill : public engine::Component, public ISkill {
 public:
  // ---- fields
  std::string NameTag;                    // the name of the skill's object
  battle::SkillType skillType = battle::SkillType::Coin;  // data
  int ID = 0;                             // the offer card that owns the skill

  battle::SkillType SkillType() const { return skillType; }

  // ---- ISkill
  float Cooldown() const override { return cooldown_; }
  void SetCooldown(float value) override { cooldown_ = value; }
  int Level() const override { return level_; }
  void SetLevel(int value) override { level_ = value; }
  std::string LevelInfo() const override = 0;
  bool IsActivated() const override { return isActivated_; }
  void SetIsActivated(bool value) override { isActivated_ = value; }
  void ActivateSkill() override;
  void DeactivateSkill() override;
  Skill* TypeTag() const override { return typeTag_; }
  void SetTypeTag(Skill* value) override { typeTag_ = value; }
  engine::Event<>& TimeEnd() override { return timeEnd_; }

  // Tags the skill with its card's ID (every copy a card or the slot manager makes).
  void SetType(int id);
  // Grants the skill as a card pick does.
  virtual void InitializeSkill();

  void OnEnable() override;

  // A fresh component on `object` with this skill's authored fields.
  virtual Skill& CopyOnto(engine::GameObject& object) const = 0;

  // A new object under `parent` carrying a copy of `from` (named like `from`'s object).
  static Skill* InstantiateCopy(const Skill& from, engine::GameObject& parent);
  // A new object under `parent` built by `templ`; null (logged) when it carries no skill.
  static Skill* Instantiate(const engine::Prefab& templ, const std::string& name, engine::GameObject& parent);

 protected:
  void CopySkillFrom(const Skill& from);

  // Adds a Derived to `object` and copies `from`'s authored fields (Derived::CopyAuthoredFrom
  // calls its base's first).
  template <class Derived>
  static Derived& CopyAs(const Derived& from, engine::GameObject& object) {
    Derived* copy = object.AddComponent<Derived>();
    copy->CopyAuthoredFrom(from);
    return *copy;
  }

 private:
  Skill* typeTag_ = nullptr;
  engine::Event<> timeEnd_;
  bool isActivated_ = false;
  float cooldown_ = 0;
  int level_ = 0;
};

}  // namespace battle
