#pragma once
// The hero on cart 0. It never takes part in a merge (merge level 0) and its level follows
// the player's experience level. Tiny until the level starts, then it grows to its size.
#include "battle/guardian.h"
#include "engine/core/event.h"

namespace battle {

class ILevelStartSource;

class PlayerGuardian : public Guardian {
 public:
  static constexpr float kHiddenScale = 0.01f;
  static constexpr float kScaleUpDuration = 0.5f;

  float _baseScale = 1.25f;

  float BaseScale() const override { return _baseScale; }
  void SetLevelProperties(int level) override;
  void ScaleUp();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<ILevelStartSource> levelStart_;
  engine::EventToken levelStartToken_ = 0;
};

}  // namespace battle
