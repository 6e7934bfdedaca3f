#pragma once
// A fellow on a following cart. Its merge level multiplies its weapon's damage; it pops in
// from nothing when it appears.
#include <vector>

#include "battle/guardian.h"

namespace battle {

class FellowGuardian : public Guardian {
 public:
  static constexpr float kAppearDuration = 0.5f;

  std::vector<float> damageMultiplierList{1};  // by merge level (scene)

  float BaseScale() const override { return 1; }
  void SetLevelProperties(int level) override;

  void Start() override;
};

}  // namespace battle
