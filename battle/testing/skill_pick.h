#pragma once
// Grants skills the way a level-up card's pick does, for tests until the level-up offer
// exists: each card's own copy of its skill is made once, under the skill holder, from the
// skill catalog's template and tagged with the card's ID; a pick calls InitializeSkill on that
// copy (an obtainable skill goes to the level's slots, a consumable acts at once). With the
// small helpers the skill tests share.
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "battle/skills/skill.h"
#include "battle/skills/skill_catalog.h"
#include "battle/spawn_manager.h"
#include "engine/core/engine.h"

namespace battle::testing {

// Where skill copies live: the spawner's SlotSpawn.
inline engine::GameObject* SpawnerSkillHolder() {
  SpawnManager* spawner = SpawnManager::Instance();
  return spawner ? spawner->SlotSpawn.Get() : nullptr;
}

class SkillPicker {
 public:
  explicit SkillPicker(engine::Engine& e, std::function<engine::GameObject*()> holder = SpawnerSkillHolder)
      : e_(e), holder_(std::move(holder)) {}

  // The card's copy of the skill (made on first use); the card's ID is the skill type's
  // number unless given.
  Skill& Card(SkillType type, int id = -1) {
    if (id < 0) id = static_cast<int>(type);
    auto it = cards_.find(id);
    if (it != cards_.end() && it->second) return *it->second.Get();
    engine::GameObject* holder = holder_();
    if (!holder) throw std::runtime_error("no skill holder in the level");
    SkillTemplate t = SkillCatalog::Of(e_, type);
    Skill* skill = Skill::Instantiate(t.Build, t.Name, *holder);
    if (!skill) throw std::runtime_error("no skill template");
    skill->SetType(id);
    cards_[id] = skill;
    return *skill;
  }

  // A pick of the card.
  Skill& Pick(SkillType type, int id = -1) {
    Skill& card = Card(type, id);
    card.InitializeSkill();
    return card;
  }

 private:
  engine::Engine& e_;
  std::function<engine::GameObject*()> holder_;
  std::map<int, engine::Ref<Skill>> cards_;
};

// The i-th skill the level's slots obtained, as a T.
template <class T, class Level>
T& Owned(Level& level, std::size_t i = 0) {
  auto* s = dynamic_cast<T*>(level.Slots().ObtainedSkills.at(i).Get());
  if (!s) throw std::runtime_error("not the expected skill");
  return *s;
}

// The children of `parent` by that name that are not on their way out.
inline int ChildrenNamed(engine::GameObject& parent, const std::string& name) {
  int n = 0;
  for (auto& c : parent.children())
    if (c->name() == name && !c->destroyPending()) ++n;
  return n;
}

}  // namespace battle::testing
