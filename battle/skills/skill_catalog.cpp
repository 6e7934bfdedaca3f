#include "battle/skills/skill_catalog.h"

#include <nlohmann/json.hpp>

#include "battle/skills/permanent_skill.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/json_bind.h"

namespace battle {

namespace {

using engine::GetIf;
using nlohmann::json;

void ReadSkill(const json& j, Skill& s) {
  int level = s.Level();
  GetIf(j, "Level", level);
  s.SetLevel(level);
  float cooldown = s.Cooldown();
  GetIf(j, "Cooldown", cooldown);
  s.SetCooldown(cooldown);
}

void ReadObtainable(const json& j, ObtainableSkill& s) {
  ReadSkill(j, s);
  GetIf(j, "slotIconSprite", s.slotIconSprite);
}

struct Kind {
  SkillType type;
  const char* name;
  engine::Prefab (*make)(const json& data);
};

template <class T>
T& Add(engine::GameObject& g, SkillType type) {
  T* s = g.AddComponent<T>();
  s->skillType = type;
  return *s;
}

engine::Prefab CriticalChance(const json& j) {
  return [j](engine::GameObject& g) {
    auto& s = Add<CriticalChanceSkill>(g, SkillType::CriticalChance);
    ReadObtainable(j, s);
    GetIf(j, "levelInfo", s.levelInfo);
    s.ChanceList = {0.001f, 0.08f, 0.12f, 0.16f, 0.2f, 0.25f};
    GetIf(j, "ChanceList", s.ChanceList);
  };
}

engine::Prefab CriticalDamage(const json& j) {
  return [j](engine::GameObject& g) {
    auto& s = Add<CriticalDamageSkill>(g, SkillType::CriticalDamage);
    ReadObtainable(j, s);
    GetIf(j, "levelInfo", s.levelInfo);
    s.DamageRateList = {1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.f};
    GetIf(j, "DamageRateList", s.DamageRateList);
  };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {SkillType::CriticalChance, "CriticalChanceSkill", &CriticalChance},
      {SkillType::CriticalDamage, "CriticalDamageSkill", &CriticalDamage},
  };
  return kinds;
}

SkillTemplate Make(engine::Engine& engine, const Kind& kind) {
  static const json empty = json::object();
  const json* data = &empty;
  if (const json* all = engine.assets().Json(SkillCatalog::kAsset)) {
    auto skills = all->find("Skills");
    if (skills != all->end() && skills->is_object()) {
      auto it = skills->find(kind.name);
      if (it != skills->end() && it->is_object())
        data = &*it;
      else
        engine::log::Warning(std::string("SkillCatalog: no data for ") + kind.name + "; built-in values used");
    }
  }
  return {kind.name, kind.type, kind.make(*data)};
}

}  // namespace

std::vector<SkillTemplate> SkillCatalog::All(engine::Engine& engine) {
  std::vector<SkillTemplate> out;
  for (const Kind& kind : Kinds()) out.push_back(Make(engine, kind));
  return out;
}

SkillTemplate SkillCatalog::Of(engine::Engine& engine, SkillType type) {
  for (const Kind& kind : Kinds())
    if (kind.type == type) return Make(engine, kind);
  return {SkillTypeName(type), type, nullptr};
}

}  // namespace battle
