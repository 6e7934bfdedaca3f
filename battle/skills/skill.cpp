/*
 * Holds the state shared by all skills and the two ways to create one: from a template, or as a
 * copy of an existing skill.
 */
#include "battle/skills/skill.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle {

void Skill::OnEnable() {
  SetTypeTag(this);
  NameTag = gameObject().name();
}

void Skill::SetType(int id) {
  SetTypeTag(this);
  NameTag = gameObject().name();
  ID = id;
}

void Skill::ActivateSkill() { SetIsActivated(true); }
void Skill::DeactivateSkill() { SetIsActivated(false); }
void Skill::InitializeSkill() { ActivateSkill(); }

// ID and NameTag are left out, so whoever makes a copy must call SetType before it can be matched
// by ID.
void Skill::CopySkillFrom(const Skill& from) {
  skillType = from.skillType;
  cooldown_ = from.cooldown_;
  level_ = from.level_;
}

Skill* Skill::InstantiateCopy(const Skill& from, engine::GameObject& parent) {
  Skill* made = nullptr;
  // CopyOnto is virtual, so the copy gets the concrete class of the source although only a Skill
  // is known here.
  parent.engine().Instantiate([&](engine::GameObject& g) { made = &from.CopyOnto(g); }, &parent,
                              from.gameObject().name());
  return made;
}

Skill* Skill::Instantiate(const engine::Prefab& templ, const std::string& name, engine::GameObject& parent) {
  engine::GameObject& g = parent.engine().Instantiate(templ, &parent, name);
  Skill* skill = g.GetComponent<Skill>();
  if (!skill) engine::log::Error("Skill: the template '" + name + "' carries no skill");
  return skill;
}

}  // namespace battle
