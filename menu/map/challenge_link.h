#pragma once
// The map's calls into challenge mode (battle::ChallengeMod, connected by the scene
// registry): empty hooks do nothing, so the challenge card then replays its ordinary card as
// a plain level. Reset with every engine.
#include <functional>

namespace menu {

struct ChallengeLink {
  static std::function<void()> StartMapAsChallenge;  // ChallengeMod.StartMapAsChallenge
  static std::function<void()> ClearChallengeLevel;  // ChallengeMod disarmed, IsChallengeLevel false
};

}  // namespace menu
