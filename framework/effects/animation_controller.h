#pragma once
// Wraps a character's animator so gameplay addresses its parameters by AnimationType. When
// created it finds the first animator on its object or below and maps every member to the
// parameter of the same name; an animator whose parameter count is not the number of members
// is a scene fault (logged, no mapping). A set for a type without a mapping (no animator, or
// no mapping made) is logged once per type and does nothing.
#include <map>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/effects/animation_type.h"

namespace framework {

class AnimationController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::map<AnimationType, int> hashDictionary;

  engine::Animator* Animator() const { return animator.Get(); }

  void Awake() override;
  virtual void SetupAnimationHashes();

  void SetTrigger(AnimationType type);
  void SetBool(AnimationType type, bool value);
  void SetInt(AnimationType type, int value);
  void SetFloat(AnimationType type, float value);

 private:
  // The parameter for a type, or null (logged once per type) when it cannot be set.
  const int* Lookup(AnimationType type);
  std::set<AnimationType> reported_;
};

}  // namespace framework
