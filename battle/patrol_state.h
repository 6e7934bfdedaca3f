#pragma once
// The patrol's state machine: running round the camp, adding one fellow, merging three.
namespace battle {

enum class PatrolState : int { Running = 0, Adding = 1, Merging = 2 };

}  // namespace battle
