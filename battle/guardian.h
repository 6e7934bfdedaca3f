#pragma once
// A rider of a patrol cart: the hero (PlayerGuardian) on the first cart, fellows
// (FellowGuardian) on the others. Each holds one copy of the equipped weapon, whose damage,
// size and trail colour follow the guardian's level.
#include "battle/rotate_turn.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace battle {

class GuardianAnimator;
class Weapon;

class Guardian : public engine::Component {
 public:
  static constexpr float kClockwiseModelZ = -0.35f;

  engine::Ref<engine::GameObject> weaponHolder;  // the weapon is created under it (scene)

  int MergeLevel() const { return _mergeLevel; }
  void SetMergeLevel(int v) { _mergeLevel = v; }
  int GuardianLevel() const { return _guardianLevel; }
  void SetGuardianLevel(int v) { _guardianLevel = v; }
  battle::GuardianAnimator* GuardianAnimator();
  battle::Weapon* Weapon();

  virtual float BaseScale() const = 0;
  // MergeLevel = level, GuardianLevel = level - 1, and the weapon takes GuardianLevel.
  virtual void SetLevelProperties(int level);

  // Creates the equipped weapon under weaponHolder (EquippedWeapon); logged when none is set.
  void SetWeapon();
  // Faces the guardian along the direction of travel.
  void SetRotation(RotateTurn turn);

 protected:
  int _mergeLevel = 1;
  int _guardianLevel = 0;

 private:
  engine::Ref<battle::GuardianAnimator> _animator;
  engine::Ref<battle::Weapon> _weapon;
};

}  // namespace battle
