#pragma once
// One icon of the counter's fixed icon group: when enabled it remembers where it is, spins
// about its own forward axis by a random 180..719 degrees and flies to its target over the
// counter's animation time, then raises onComplete. Disabled, it stops and goes back.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"

namespace framework {

class MoneyIconAnimations : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  engine::ui::UIEvent<> onComplete;
  engine::Vector3 startPos;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace framework
