#pragma once
// The guardian's animator wrapper: the triggers Idle, Run, Win, Lose and the bool Mirror.
#include "framework/effects/animation_controller.h"

namespace battle {

class GuardianAnimator : public framework::AnimationController {};

}  // namespace battle
