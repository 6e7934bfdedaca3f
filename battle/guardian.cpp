/*
 * Finds a guardian's animator and weapon, creates the weapon and turns the guardian to its
 * direction of travel. Both lookups run on first use and are kept in Refs, so an emptied Ref is
 * looked up again. Levels and rotation reach the weapon through the same getter and skip it when
 * there is none.
 */
#include "battle/guardian.h"

#include "battle/equipped_weapon.h"
#include "battle/guardian_animator.h"
#include "battle/weapon.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace battle {

battle::GuardianAnimator* Guardian::GuardianAnimator() {
  if (!_animator) _animator = GetComponent<battle::GuardianAnimator>();
  return _animator.Get();
}

battle::Weapon* Guardian::Weapon() {
  if (!_weapon) _weapon = GetComponentInChildren<battle::Weapon>(true);
  return _weapon.Get();
}

void Guardian::SetLevelProperties(int level) {
  _mergeLevel = level;
  // Merge levels count from 1 and guardian levels from 0: level 3 stores 3 and 2, and the weapon
  // gets 2.
  _guardianLevel = level - 1;
  if (battle::Weapon* w = Weapon()) w->SetLevel(_guardianLevel);
}

void Guardian::SetWeapon() {
  std::shared_ptr<WeaponInGameStatData> data = EquippedWeapon::EquipedWeaponData;
  if (!data || !data->WeaponTemplate) {
    engine::log::Error("Guardian: no equipped weapon to give " + gameObject().name());
    return;
  }
  // Without a holder the weapon hangs directly under the guardian.
  engine::GameObject* holder = weaponHolder ? weaponHolder.Get() : &gameObject();
  engine::GameObject& made = engine().Instantiate(data->WeaponTemplate, holder, "Weapon");
  battle::Weapon* weapon = made.GetComponent<battle::Weapon>();
  if (!weapon) {
    engine::log::Error("Guardian: the weapon template has no Weapon component");
    return;
  }
  // Stored here so that the getter returns the new weapon and not one it found earlier.
  _weapon = weapon;
  weapon->InitWeapon(data);
}

void Guardian::SetRotation(RotateTurn turn) {
  engine::GameObject* model = nullptr;
  if (battle::GuardianAnimator* a = GuardianAnimator())
    if (engine::Animator* animator = a->Animator()) model = &animator->gameObject();
  battle::Weapon* weapon = Weapon();
  // Model and weapon are turned opposite ways: clockwise sets the model to 0 and the weapon to 180
  // degrees, counter-clockwise swaps them. Each case sets every value the other one changes, so
  // turns can follow in any order.
  switch (turn) {
    case RotateTurn::Clockwise:
      if (model) {
        model->transform().SetLocalPosition({0, 0, kClockwiseModelZ});
        model->transform().SetLocalEulerAngles({0, 0, 0});
      }
      if (GuardianAnimator()) GuardianAnimator()->SetBool(framework::AnimationType::Mirror, true);
      if (weapon) weapon->transform().SetLocalEulerAngles({0, 180, 0});
      return;
    case RotateTurn::CounterClockWise:
      if (model) {
        model->transform().SetLocalEulerAngles({0, 180, 0});
        model->transform().SetLocalPosition({0, 0, 0});
      }
      if (weapon) weapon->transform().SetLocalEulerAngles({0, 0, 0});
      if (GuardianAnimator()) GuardianAnimator()->SetBool(framework::AnimationType::Mirror, false);
      return;
  }
  // Both cases return, so only a value outside them gets here.
  engine::log::Error("Guardian.SetRotation: rotateTurn out of range (" + std::to_string(static_cast<int>(turn)) + ")");
}

}  // namespace battle
