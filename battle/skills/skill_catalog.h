#pragma once
// The level's skill templates, built from the data asset "skills/skills": one template per
// skill kind, which an offer card instantiates under the slot manager's skill holder
// (Skill::Instantiate) and tags with its card's ID. A kind missing from the data, or data that
// cannot be read, gives a template with the built-in values (logged).
#include <string>
#include <vector>

#include "battle/skills/skill_type.h"
#include "engine/core/game_object.h"

namespace engine {
class Engine;
}

namespace battle {

struct SkillTemplate {
  std::string Name;  // the skill object's name
  battle::SkillType Type = battle::SkillType::Coin;
  engine::Prefab Build;
};

class SkillCatalog {
 public:
  static constexpr const char* kAsset = "skills/skills";

  // Every skill kind the game has, in SkillType order.
  static std::vector<SkillTemplate> All(engine::Engine& engine);
  // The template of one kind; empty Build when the game has no such skill.
  static SkillTemplate Of(engine::Engine& engine, battle::SkillType type);
};

}  // namespace battle
