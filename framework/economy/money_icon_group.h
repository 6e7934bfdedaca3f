#pragma once
// The fixed icons under the gem counter that fly to it when gems are added with animation.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/economy/money_icon_animations.h"

namespace framework {

class MoneyIconGroup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<MoneyIconAnimations>> anims;

  // Shows every icon; each, on landing, punches the target and hides itself. The target's
  // scale is put back to 1 after 2.5 s of game time.
  void Init();

  void OnEnable() override;

 private:
  engine::Routine ResetTargetScale();
  bool collected_ = false;
};

}  // namespace framework
