#pragma once
// The level's status-effect templates: one inactive object per effect, built from the battle
// settings. Weapon skills and the fire wall and stun skills hand these to enemies, which make
// their own copies.
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace engine {
class GameObject;
}

namespace battle {

struct BattleSettings;
class Fire;
class Freeze;
class Poison;
class Shock;
class Stun;

class EffectTemplates : public framework::Singleton<EffectTemplates> {
 public:
  engine::Ref<Fire> fire;
  engine::Ref<Poison> poison;
  engine::Ref<Freeze> freeze;
  engine::Ref<Shock> shock;
  engine::Ref<Stun> stun;

  Fire* FireTemplate() const { return fire.Get(); }
  Poison* PoisonTemplate() const { return poison.Get(); }
  Freeze* FreezeTemplate() const { return freeze.Get(); }
  Shock* ShockTemplate() const { return shock.Get(); }
  Stun* StunTemplate() const { return stun.Get(); }

  // Adds the component to `holder` and builds the five templates under it.
  static EffectTemplates& Build(engine::GameObject& holder, const BattleSettings& settings);
};

}  // namespace battle
