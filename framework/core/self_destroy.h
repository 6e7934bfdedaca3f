#pragma once
// Removes its own object as soon as it is created (at the end of that frame).
#include "engine/core/component.h"

namespace framework {

class SelfDestroy : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace framework
