/*
 * Applies skills whose effect is a value written to the player once per activation, with no timer
 * work. ActivateSkill looks up the figure for the current level in the skill's table, so the level
 * must be set before the call.
 */
#include "battle/skills/permanent_skill.h"

#include "battle/player.h"
#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

using framework::EnumerableExtensions;
using framework::QVDebug;

void PermanentSkill::OnEnable() {
  // Set on each enable, so the slots can tell these skills from the timed ones through
  // IsPermanent.
  SetIsPermanent(true);
  ObtainableSkill::OnEnable();
}

void PermanentSkill::CopyAuthoredFrom(const PermanentSkill& from) {
  ObtainableSkill::CopyAuthoredFrom(from);
  levelInfo = from.levelInfo;
}

void CriticalChanceSkill::ActivateSkill() {
  SetIsActivated(true);
  QVDebug::Log("CritChance", ChanceList.size(), "white");
  // Checked before the lookup, because an empty table has no entry to clamp to. The skill counts
  // as activated even then, as it does when there is no player.
  if (ChanceList.empty()) {
    engine::log::Error("CriticalChanceSkill: no chance table; the player's value is kept");
    return;
  }
  Player* player = Player::Instance();
  if (!player) return;
  player->SetCriticalChance(EnumerableExtensions::ClampIndex(ChanceList, Level()));
  QVDebug::Log(player->CriticalChance(), "white");
}

void CriticalChanceSkill::CopyAuthoredFrom(const CriticalChanceSkill& from) {
  PermanentSkill::CopyAuthoredFrom(from);
  ChanceList = from.ChanceList;
}

void CriticalDamageSkill::ActivateSkill() {
  SetIsActivated(true);
  QVDebug::Log("CritDamage", DamageRateList.size(), "white");
  if (DamageRateList.empty()) {
    engine::log::Error("CriticalDamageSkill: no damage rate table; the player's value is kept");
    return;
  }
  Player* player = Player::Instance();
  if (!player) return;
  // The value replaces the old one and does not add to it: with the catalog's built-in table,
  // going from level 1 to 2 changes 1.8 to 2.1.
  player->SetCriticalDamage(EnumerableExtensions::ClampIndex(DamageRateList, Level()));
  QVDebug::Log(player->CriticalDamage(), "white");
}

void CriticalDamageSkill::CopyAuthoredFrom(const CriticalDamageSkill& from) {
  PermanentSkill::CopyAuthoredFrom(from);
  DamageRateList = from.DamageRateList;
}

}  // namespace battle
