/*
 * Awake finds the animator and hashes the type names once; the four setters then reach it through
 * Lookup, which yields null when a type cannot be used. A failed setup therefore leaves later
 * calls as harmless no-ops.
 */
#include "menu/chest_animation_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace menu {

void ChestAnimationController::Awake() {
  animator = GetComponentInChildren<engine::Animator>();
  if (!animator) {
    engine::log::Error("Animator is null", name());
    return;
  }
  SetupAnimationHashes();
}

void ChestAnimationController::SetupAnimationHashes() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // Only the count is compared, not the names; on a mismatch even parameters whose names agree
  // stay unmapped.
  if (a->parameterCount() != static_cast<int>(kChestAnimationTypes.size())) {
    engine::log::Error("Animator parameter count is not equal to enum", name());
    return;
  }
  for (ChestAnimationType t : kChestAnimationTypes)
    hashDictionary[t] = engine::Animator::StringToHash(ChestAnimationTypeName(t));
}

// The pointer refers to the value inside hashDictionary, so it holds until that entry is erased.
// The animator is checked on each call because it may go after the mapping was built.
const int* ChestAnimationController::Lookup(ChestAnimationType type) {
  auto it = hashDictionary.find(type);
  if (it != hashDictionary.end() && animator) return &it->second;
  // insert reports true only for a type not yet in the set, which limits the log to one line per
  // type.
  if (reported_.insert(type).second)
    engine::log::Error("ChestAnimationController: no animator parameter for " +
                           std::string(ChestAnimationTypeName(type)) + (animator ? "" : " (no animator)"),
                       name());
  return nullptr;
}

void ChestAnimationController::SetTrigger(ChestAnimationType type) {
  if (const int* id = Lookup(type)) animator->SetTrigger(*id);
}

void ChestAnimationController::SetBool(ChestAnimationType type, bool value) {
  if (const int* id = Lookup(type)) animator->SetBool(*id, value);
}

void ChestAnimationController::SetInt(ChestAnimationType type, int value) {
  if (const int* id = Lookup(type)) animator->SetInteger(*id, value);
}

void ChestAnimationController::SetFloat(ChestAnimationType type, float value) {
  if (const int* id = Lookup(type)) animator->SetFloat(*id, value);
}

}  // namespace menu
