/*
 * Applies one-off card effects: money, health, or fire on the camp's fences. Coin and Heal parse
 * their amounts from remote text when enabled and later pick one by the player's experience level,
 * both for the card's text and for the effect. FireWallSkill instead picks its damage by its own
 * Level and passes it to the walls, which burn on their own afterwards. Missing scene objects cut
 * an effect short without failing.
 */
#include "battle/skills/consumable_skills.h"

#include "battle/environment_objects.h"
#include "battle/fence.h"
#include "battle/fire.h"
#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/skills/fire_wall.h"
#include "battle/tent.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/game_economy.h"
#include "framework/extensions/convert_string.h"
#include "framework/extensions/enumerable_extensions.h"
#include "framework/extensions/to_text.h"
#include "framework/pooling/particle_pooler.h"

namespace battle {

namespace {
using framework::EnumerableExtensions;

// Falls back to the current player when the stored reference is empty, so an amount can still be
// shown; with no player at all, level 0 is used.
int ExperienceLevel(const engine::Ref<Player>& player) {
  Player* p = player.Get();
  if (!p) p = Player::Instance();
  return p ? p->CurrentLevel() : 0;
}
}  // namespace

// ---- Coin

void Coin::OnEnable() {
  const std::string& text = battle::RemoteValues::PromptRemoteValues().valueCoinAmount;
  std::optional<std::vector<int>> parsed = framework::ConvertString::ToInt(text);
  // Two cases lead to the built-in list: text that does not parse, and text that parses to no
  // numbers. GoldValues is therefore filled either way.
  if (parsed && !parsed->empty()) {
    GoldValues = std::move(*parsed);
  } else {
    engine::log::Error("Coin: the coin amounts \"" + text + "\" do not parse; the built-in amounts are used");
    GoldValues = kBuiltInGoldValues;
  }
  _player = Player::Instance();
  ConsumableSkill::OnEnable();
}

int Coin::CurrentGold() const { return EnumerableExtensions::ClampIndex(GoldValues, ExperienceLevel(_player)); }

std::string Coin::LevelInfo() const { return std::to_string(CurrentGold()); }

void Coin::ActivateSkill() {
  SetIsActivated(true);
  engine::log::Info("AddMoney");
  // The money is paid before the player is looked up, so a missing player or tent costs only the
  // particle effect.
  framework::GameEconomy::AdjustPlayerMoney(CurrentGold(), true);
  if (Player* p = _player.Get())
    if (Tent* tent = p->tent.Get()) tent->PlayUpgradeParticle();
}

// ---- Heal

void Heal::OnEnable() {
  const std::string& text = battle::RemoteValues::PromptRemoteValues().valueSkillHealthPercent;
  engine::log::Info(text + "HHHHHH");
  std::optional<std::vector<float>> parsed = framework::ConvertString::ToFloat(text);
  engine::log::Info(std::to_string(parsed ? parsed->size() : 0));
  if (parsed && !parsed->empty()) {
    IncreasePercentageList = std::move(*parsed);
  } else {
    engine::log::Error("Heal: the health percentages \"" + text + "\" do not parse; the built-in ones are used");
    IncreasePercentageList = kBuiltInHealthPercents;
  }
  _player = Player::Instance();
  ConsumableSkill::OnEnable();
}

float Heal::CurrentPercent() const {
  return EnumerableExtensions::ClampIndex(IncreasePercentageList, ExperienceLevel(_player));
}

std::string Heal::LevelInfo() const { return framework::ToText(CurrentPercent()); }

void Heal::ActivateSkill() {
  SetIsActivated(true);
  Player* player = _player.Get();
  if (!player) return;
  // Health comes first; the tent's particles and punch are decoration, and a player without a tent
  // is still healed.
  player->IncreaseHealth(CurrentPercent());
  framework::QVDebug::Log("tent", "red");
  Tent* tent = player->tent.Get();
  if (!tent) return;
  if (auto* pooler = framework::ParticlePooler::Instance())
    pooler->Spawn("TentHeal", tent->transform().position(), engine::Quaternion::Euler(90, 0, 0), tent->transform());
  engine::PunchScale(tent->transform(), engine::Vector3::one() * kPunch, 1, 5, 1)
      .SetUpdate(engine::TimeStream::Scaled)
      .SetLink(tent->gameObject());
}

// ---- FireWallSkill

float FireWallSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(damageList, Level()); }

void FireWallSkill::ActivateSkill() {
  SetIsActivated(true);
  engine::log::Info("Fire");
  auto* camp = EnvironmentObjects::Instance();
  if (!camp) {
    engine::log::Error("FireWallSkill: no camp in the level; no wall lit");
    return;
  }
  // Read at each activation, so a changed remote duration applies to the next wall lit. The start
  // value is 15 s.
  const float total = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectFireWallDuration();
  const float damage = CurrentDamage();
  for (const auto& ref : camp->FenceList) {
    Fence* fence = ref.Get();
    FireWall* wall = fence ? fence->FireWall() : nullptr;
    if (!wall) continue;
    // Damage and duration are written before ActivateWall so that the wall starts with this card's
    // values. A wall without a fire effect is still activated, just without new damage.
    if (Fire* effect = wall->fireEffect.Get()) effect->passiveEffectDamage = damage;
    wall->TotalDuration = total;
    wall->ActivateWall();
  }
}

// Both fields are authored data and have to be copied; Coin and Heal copy no lists because their
// OnEnable rebuilds them.
void FireWallSkill::CopyAuthoredFrom(const FireWallSkill& from) {
  ConsumableSkill::CopyAuthoredFrom(from);
  levelInfo = from.levelInfo;
  damageList = from.damageList;
}

}  // namespace battle
