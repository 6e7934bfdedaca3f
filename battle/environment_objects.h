#pragma once
// The camp as one piece: collapses when the player dies, and is restored by a revive.
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace battle {

class Fence;

class EnvironmentObjects : public framework::Singleton<EnvironmentObjects> {
 public:
  static constexpr float kFallDuration = 1;  // real time

  std::vector<engine::Ref<Fence>> FenceList;  // every fence of the scene

  // The tent is crushed; every fence falls over and takes no more hits.
  void CollapseEnvironment();
  // The tent stands again; every fence is back at its base rotation, empty, taking hits.
  void FixEnvironment();

  void Start() override;
};

}  // namespace battle
