/*
 * Turns the skill data asset into templates, one per skill kind, from which skill objects are
 * built. Kinds pairs each type with its data key and a maker; Make finds the JSON for that key and
 * hands it to the maker, which returns a builder that adds the component and fills it. Built-in
 * figures are assigned first and the data is read over them, so a missing asset, entry or key
 * still gives a working skill. Child objects such as volleys and traps get templates of their own,
 * stored in the skill.
 */
#include "battle/skills/skill_catalog.h"

#include <nlohmann/json.hpp>

#include "battle/skills/arrow_skill.h"
#include "battle/skills/boomerang_skill.h"
#include "battle/skills/consumable_skills.h"
#include "battle/skills/permanent_skill.h"
#include "battle/skills/stun_skill.h"
#include "battle/skills/trap_skill.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/path/path_cart.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/assets.h"
#include "engine/storage/json_bind.h"
#include "engine/tween/animation_curve.h"

namespace battle {

namespace {

using engine::GetIf;
using nlohmann::json;

void ReadSkill(const json& j, Skill& s) {
  // Level and cooldown sit behind setters, so each goes through a local seeded with the current
  // value; a key that is absent writes the same value back.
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
  // Takes the data by reference but returns a builder that may run much later, so each maker has
  // to capture what it needs by value.
  engine::Prefab (*make)(const json& data);
};

template <class T>
T& Add(engine::GameObject& g, SkillType type) {
  // The type is set here on the template's component; later copies receive it through
  // CopySkillFrom.
  T* s = g.AddComponent<T>();
  s->skillType = type;
  return *s;
}

engine::Prefab CriticalChance(const json& j) {
  return [j](engine::GameObject& g) {
    auto& s = Add<CriticalChanceSkill>(g, SkillType::CriticalChance);
    ReadObtainable(j, s);
    GetIf(j, "levelInfo", s.levelInfo);
    // Indexed by level, with entry 0 standing for a skill not yet picked: level 1 gives 0.08 and
    // level 5 gives 0.25. The table must stay in place before the read below, since data without a
    // ChanceList leaves it untouched.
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

// Gives the nested object under a key, or a shared empty object when the key is absent or holds
// something else, so callers can read from the result without a check. The empty object is static
// because a reference to it is returned.
const json& Member(const json& j, const char* key) {
  static const json empty = json::object();
  auto it = j.find(key);
  return it != j.end() && it->is_object() ? *it : empty;
}

void ReadCooldown(const json& j, CooldownSkill& s) {
  ReadObtainable(j, s);
  GetIf(j, "levelInfo", s.levelInfo);
  GetIf(j, "duration", s.duration);
}

// A strike zone child: a sphere trigger, shut until the striking object opens it.
template <class Trigger>
void AddZone(engine::GameObject& o, float radius) {
  engine::GameObject& zone = o.CreateChild("Trigger");
  zone.AddComponent<Trigger>();
  auto* sphere = zone.AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = radius;
  // An enabled zone would report enemies from the moment the object appears, before the strike's
  // delay has passed.
  sphere->SetEnabled(false);
}

void AddEffect(engine::GameObject& o, const char* name, float duration) {
  engine::GameObject& fx = o.CreateChild(name);
  auto* ps = fx.AddComponent<engine::ParticleSystem>();
  // The effect neither loops nor starts by itself; it has to be played by the object that strikes.
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  ps->main.duration = duration;
}

// An arrow volley or a thunderbolt: the striking component, its effect and its zone.
template <class Strike, class Trigger>
engine::Prefab StrikeTemplate(const json& j, float radius, float effectSeconds, const char* effect) {
  // The parameters double as defaults: the data overwrites them in place and the builder captures
  // the results. The effect name is captured as a bare pointer, so callers must pass a string
  // literal or another string that outlives the template.
  GetIf(j, "Radius", radius);
  GetIf(j, "ParticleDuration", effectSeconds);
  return [radius, effectSeconds, effect](engine::GameObject& o) {
    o.AddComponent<Strike>();
    AddEffect(o, effect, effectSeconds);
    AddZone<Trigger>(o, radius);
  };
}

engine::Prefab Arrow(const json& j) {
  // Built once, outside the returned builder, so all skills made from this template share the same
  // volley settings: radius 2.5 and a 1.5 s effect unless the data says otherwise.
  engine::Prefab strike = StrikeTemplate<Arrows, ArrowTrigger>(Member(j, "Arrows"), 2.5f, 1.5f, "ArrowRain");
  return [j, strike](engine::GameObject& g) {
    auto& s = Add<ArrowSkill>(g, SkillType::Arrow);
    ReadCooldown(j, s);
    s.DamageList = {20, 25, 35, 45, 60, 80};
    GetIf(j, "DamageList", s.DamageList);
    s.arrows = strike;
  };
}

engine::Prefab Thunder(const json& j) {
  engine::Prefab strike = StrikeTemplate<ThunderBolt, ThunderTrigger>(Member(j, "ThunderBolt"), 2.f, 0.6f, "Bolt");
  return [j, strike](engine::GameObject& g) {
    auto& s = Add<ThunderSkill>(g, SkillType::Thunder);
    ReadCooldown(j, s);
    // Read by level like the other tables: 40 at level 1, 55 at level 2.
    s.DamageList = {30, 40, 55, 70, 90, 120};
    GetIf(j, "DamageList", s.DamageList);
    s.thunderBolt = strike;
  };
}

engine::Prefab StunWave(const json& j) {
  float radius = 14;
  GetIf(Member(j, "Stunner"), "Radius", radius);
  // The wave has a zone but no particle child, so it is put together here and not through
  // StrikeTemplate.
  engine::Prefab wave = [radius](engine::GameObject& o) {
    o.AddComponent<Stunner>();
    AddZone<StunTrigger>(o, radius);
  };
  return [j, wave](engine::GameObject& g) {
    auto& s = Add<StunSkill>(g, SkillType::Shock);
    ReadCooldown(j, s);
    s.DamageList = {5, 8, 12, 16, 20, 25};
    // Runs in step with DamageList: level 1 takes 8 damage and 1.5 s of stun. A table changed in
    // length should be matched by the other.
    s.StunTimeList = {1, 1.5f, 2, 2.5f, 3, 3.5f};
    GetIf(j, "DamageList", s.DamageList);
    GetIf(j, "StunTimeList", s.StunTimeList);
    s.stunner = wave;
  };
}

engine::Prefab BoomerangKind(const json& j) {
  float radius = 1.2f;
  GetIf(Member(j, "Boomerang"), "Radius", radius);
  engine::Prefab thrown = [radius](engine::GameObject& o) {
    auto* b = o.AddComponent<Boomerang>();
    b->dollyCart = o.AddComponent<engine::PathCart>();
    engine::GameObject& model = o.CreateChild("Model");
    auto* mesh = model.AddComponent<engine::MeshRenderer>();
    mesh->mesh = "boomerang";
    b->modelHolder = &model;
    // The zone hangs on the model and not on the moving root, so its reach follows ScaleList: a
    // radius of 1.2 at scale 1.8 reaches 2.16.
    AddZone<BoomerangTrigger>(model, radius);  // grows and shrinks with the model
  };
  return [j, thrown](engine::GameObject& g) {
    auto& s = Add<BoomerangSkill>(g, SkillType::Boomerang);
    ReadCooldown(j, s);
    s.DamageList = {10, 15, 20, 28, 36, 45};
    s.ScaleList = {1, 1, 1.2f, 1.4f, 1.6f, 1.8f};
    GetIf(j, "DamageList", s.DamageList);
    GetIf(j, "ScaleList", s.ScaleList);
    GetIf(j, "cooldown", s.cooldown);
    GetIf(j, "rotateSpeed", s.rotateSpeed);
    if (auto it = j.find("animationCurve"); it != j.end()) {
      // Reading a malformed curve throws. Catching it here costs only the curve; the rest of the
      // boomerang is still built.
      try {
        it->get_to(s.animationCurve);
      } catch (const std::exception&) {
        engine::log::Warning("SkillCatalog: the boomerang's speed curve cannot be read; a flat curve is used");
      }
    }
    s.boomerang = thrown;
  };
}

// A trap: the trap, its strike zone (shut) and, inside the zone, the animated model whose
// strike clip opens the zone from "Started" to "Finished".
engine::Prefab TrapTemplate(const json& j) {
  // With these figures the zone is open from 0.25 to 0.6 of a strike of length 1. Data that
  // shortens StrikeLength should keep both marks inside the clip, and StartedAt before FinishedAt.
  float radius = 2, length = 1, opens = 0.25f, shuts = 0.6f;
  GetIf(j, "Radius", radius);
  GetIf(j, "StrikeLength", length);
  GetIf(j, "StartedAt", opens);
  GetIf(j, "FinishedAt", shuts);
  return [=](engine::GameObject& o) {
    o.AddComponent<Trap>();
    engine::GameObject& zone = o.CreateChild("StrikeZone");
    zone.AddComponent<TrapTrigger>();
    auto* sphere = zone.AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    sphere->SetEnabled(false);
    engine::GameObject& model = zone.CreateChild("Model");
    auto* mesh = model.AddComponent<engine::MeshRenderer>();
    mesh->mesh = "trap";
    auto* animator = model.AddComponent<engine::Animator>();
    animator->AddParameter("Trap", engine::AnimatorControllerParameterType::Trigger);
    animator->AddState("Idle", engine::AnimationClip{"Idle", 1, true, {}});
    engine::AnimationClip strike{"Strike", length, false, {}};
    // The names are the link between the clip and the handler on the model, so renaming an event
    // here means changing the handler as well.
    strike.events.push_back({opens, "Started", "", 0, 0});
    strike.events.push_back({shuts, "Finished", "", 0, 0});
    animator->AddState("Strike", strike);
    animator->AddTransition({"", "Strike", {{engine::AnimatorConditionMode::If, "Trap", 0}}, false, 1});
    // The way back carries no condition, so the trap returns to Idle by itself and waits there for
    // the next trigger.
    animator->AddTransition({"Strike", "Idle", {}, true, 1});
    animator->SetDefaultState("Idle");
    // Placed on the same object as the animator, whose strike clip raises the two events.
    model.AddComponent<TrapAnimationEventHandler>();
  };
}

engine::Prefab TrapKind(const json& j) {
  engine::Prefab trap = TrapTemplate(Member(j, "Trap"));
  return [j, trap](engine::GameObject& g) {
    auto& s = Add<TrapSkill>(g, SkillType::Trap);
    // A trap is not a CooldownSkill, so ReadCooldown does not fit; levelInfo and duration are read
    // one by one below.
    ReadObtainable(j, s);
    GetIf(j, "levelInfo", s.levelInfo);
    // Five entries, indices 0 to 4, one fewer than the tables of the arrow and thunder skills.
    s.DamageList = {25, 35, 45, 60, 80};
    GetIf(j, "DamageList", s.DamageList);
    GetIf(j, "duration", s.duration);
    s.trapTemplate = trap;
  };
}

engine::Prefab CoinKind(const json& j) {
  // Coins and heals take no slot, so only level and cooldown are read and there is no icon to set.
  return [j](engine::GameObject& g) { ReadSkill(j, Add<Coin>(g, SkillType::Coin)); };
}

engine::Prefab HealKind(const json& j) {
  return [j](engine::GameObject& g) { ReadSkill(j, Add<Heal>(g, SkillType::Heal)); };
}

engine::Prefab FireWallKind(const json& j) {
  return [j](engine::GameObject& g) {
    auto& s = Add<FireWallSkill>(g, SkillType::FireWall);
    // Read as a plain skill, without a slot icon; the card's figure and the damage table are its
    // own.
    ReadSkill(j, s);
    GetIf(j, "levelInfo", s.levelInfo);
    s.damageList = {6, 9, 12, 15, 18};
    GetIf(j, "damageList", s.damageList);
  };
}

const std::vector<Kind>& Kinds() {
  // The order here is the order of All. Each type may appear once, since Of stops at the first
  // match, and each name must equal the key under "Skills" in the data.
  static const std::vector<Kind> kinds = {
      {SkillType::Coin, "Coin", &CoinKind},
      {SkillType::FireWall, "FireWallSkill", &FireWallKind},
      {SkillType::Heal, "Heal", &HealKind},
      {SkillType::Arrow, "ArrowSkill", &Arrow},
      {SkillType::Boomerang, "BoomerangSkill", &BoomerangKind},
      {SkillType::Thunder, "ThunderSkill", &Thunder},
      {SkillType::CriticalChance, "CriticalChanceSkill", &CriticalChance},
      {SkillType::CriticalDamage, "CriticalDamageSkill", &CriticalDamage},
      {SkillType::Trap, "TrapSkill", &TrapKind},
      {SkillType::Shock, "StunSkill", &StunWave},
  };
  return kinds;
}

SkillTemplate Make(engine::Engine& engine, const Kind& kind) {
  static const json empty = json::object();
  // Starts at the empty object, so every path below ends with something a maker can read. A
  // missing asset passes without a message here, an asset without "Skills" is reported as
  // unusable, and a single missing entry is logged with its name. The pointer is needed only until
  // the maker returns, since the builders hold copies.
  const json* data = &empty;
  if (const json* all = engine.assets().Json(SkillCatalog::kAsset)) {
    auto skills = all->find("Skills");
    if (skills != all->end() && skills->is_object()) {
      auto it = skills->find(kind.name);
      if (it != skills->end() && it->is_object())
        data = &*it;
      else
        engine::log::Warning(std::string("SkillCatalog: no data for ") + kind.name + "; built-in values used");
    } else {
      engine.assets().Unusable(SkillCatalog::kAsset, "holds no \"Skills\" object; the built-in skill values are used");
    }
  }
  return {kind.name, kind.type, kind.make(*data)};
}

}  // namespace

std::vector<SkillTemplate> SkillCatalog::All(engine::Engine& engine) {
  // Templates are built afresh on each call, so a caller that needs them often should keep the
  // result.
  std::vector<SkillTemplate> out;
  for (const Kind& kind : Kinds()) out.push_back(Make(engine, kind));
  return out;
}

SkillTemplate SkillCatalog::Of(engine::Engine& engine, SkillType type) {
  for (const Kind& kind : Kinds())
    if (kind.type == type) return Make(engine, kind);
  // A type with no entry in Kinds still gets its name and type but an empty builder, which the
  // caller must test before instantiating.
  return {SkillTypeName(type), type, nullptr};
}

}  // namespace battle
