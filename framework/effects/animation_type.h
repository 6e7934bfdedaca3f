#pragma once
// The animator parameters a character's controller addresses; each member's name is the name
// of an animator parameter.
#include <array>
#include <string_view>

namespace framework {

enum class AnimationType { Idle = 0, Run = 1, Mirror = 2, Win = 3, Lose = 4 };

inline constexpr std::array<AnimationType, 5> kAnimationTypes = {AnimationType::Idle, AnimationType::Run,
                                                                 AnimationType::Mirror, AnimationType::Win,
                                                                 AnimationType::Lose};

constexpr std::string_view AnimationTypeName(AnimationType t) {
  switch (t) {
    case AnimationType::Idle: return "Idle";
    case AnimationType::Run: return "Run";
    case AnimationType::Mirror: return "Mirror";
    case AnimationType::Win: return "Win";
    case AnimationType::Lose: return "Lose";
  }
  return "";
}

}  // namespace framework
