/*
 * Translates AnimationType values into animator parameter ids. Awake finds the animator and fills
 * the dictionary; each setter then asks Lookup for the id and does nothing when it gets null.
 */
#include "framework/effects/animation_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace framework {

void AnimationController::Awake() {
  animator = GetComponentInChildren<engine::Animator>();
  if (!animator) {
    engine::log::Error("Animator is null", name());
    return;
  }
  SetupAnimationHashes();
}

void AnimationController::SetupAnimationHashes() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // The counts must match exactly, so a parameter added to the animator also needs a member in
  // AnimationType, in kAnimationTypes and in AnimationTypeName.
  if (a->parameterCount() != static_cast<int>(kAnimationTypes.size())) {
    engine::log::Error("Animator parameter count is not equal to enum", name());
    return;
  }
  for (AnimationType t : kAnimationTypes) hashDictionary[t] = engine::Animator::StringToHash(AnimationTypeName(t));
}

const int* AnimationController::Lookup(AnimationType type) {
  auto it = hashDictionary.find(type);
  // A mapped type is still refused when the animator reference is empty, since the setters use the
  // animator directly.
  if (it != hashDictionary.end() && animator) return &it->second;
  // The insert succeeds only the first time a type fails, which keeps a setter called every frame
  // from filling the log.
  if (reported_.insert(type).second)
    engine::log::Error("AnimationController: no animator parameter for " + std::string(AnimationTypeName(type)) +
                           (animator ? "" : " (no animator)"),
                       name());
  return nullptr;
}

void AnimationController::SetTrigger(AnimationType type) {
  if (const int* id = Lookup(type)) animator->SetTrigger(*id);
}

void AnimationController::SetBool(AnimationType type, bool value) {
  if (const int* id = Lookup(type)) animator->SetBool(*id, value);
}

void AnimationController::SetInt(AnimationType type, int value) {
  if (const int* id = Lookup(type)) animator->SetInteger(*id, value);
}

void AnimationController::SetFloat(AnimationType type, float value) {
  if (const int* id = Lookup(type)) animator->SetFloat(*id, value);
}

}  // namespace framework
