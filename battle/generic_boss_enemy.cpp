/*
 * Gives a boss the look of another BaseEnemy component on its object, and leaves the boss
 * unchanged when there is no other.
 */
#include "battle/generic_boss_enemy.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace battle {

void GenericBossEnemy::Copy() {
  BaseEnemy* other = nullptr;
  // The boss is a BaseEnemy too and appears in this list, so it has to skip itself.
  for (BaseEnemy* e : gameObject().GetComponents<BaseEnemy>())
    if (e != this) other = e;
  if (!other) {
    engine::log::Error("There is no other script as BaseEnemy");
    return;
  }
  Tag = other->Tag;
  _allMaterials = other->_allMaterials;
  FlashedMat = other->FlashedMat;
  deathMat = other->deathMat;
  hitAnimationCurve = other->hitAnimationCurve;
  modelTemplate = other->modelTemplate;
}

}  // namespace battle
