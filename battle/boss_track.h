#pragma once
// Added to a spawned boss: when the boss dies the wave clock resumes and the next wave comes.
// It listens to the boss's removal after death, so a boss that merely goes with its scene
// (unloading, quitting) starts nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace battle {

class BaseEnemy;

class BossTrack : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBossRemoved(BaseEnemy& boss);
  engine::Ref<BaseEnemy> boss_;
  engine::EventToken token_ = 0;
  bool counted_ = false;
};

}  // namespace battle
