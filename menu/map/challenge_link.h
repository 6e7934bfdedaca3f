#pragma once
// The map's calls into challenge mode, which is built later: empty hooks do nothing, so the
// challenge card then replays its ordinary card as a plain level. Reset with every engine.
#include <functional>

namespace menu {

struct ChallengeLink {
  static std::function<void()> StartMapAsChallenge;  // ChallengeMod.StartMapAsChallenge
  static std::function<void()> ClearChallengeLevel;  // ChallengeMod.IsChallengeLevel = false
};

}  // namespace menu
