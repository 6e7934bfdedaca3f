#pragma once
// A walking dummy of the test spawner: it stops at the spawner, and a guardian's touch shrinks
// it away.
#include "engine/core/component.h"

namespace devtools {

class TestEnemy : public engine::Component {
 public:
  static constexpr float kShrinkScale = 0.05f;
  static constexpr float kShrinkSeconds = 0.2f;

  bool CanWalk = true;

  bool Dying() const { return dying_; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool dying_ = false;  // a second guardian's touch while it shrinks counts nothing
};

}  // namespace devtools
