/*
 * Defines the two challenge hooks and empties them on engine reset, so no callback outlives the
 * engine that connected it.
 */
#include "menu/map/challenge_link.h"

#include "engine/core/statics.h"

namespace menu {

std::function<void()> ChallengeLink::StartMapAsChallenge;
std::function<void()> ChallengeLink::ClearChallengeLevel;

ENGINE_STATIC_RESET([] {
  ChallengeLink::StartMapAsChallenge = nullptr;
  ChallengeLink::ClearChallengeLevel = nullptr;
});

}  // namespace menu
