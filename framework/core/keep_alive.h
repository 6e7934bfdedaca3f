#pragma once
// Keeps its own scene object (and its children) across every later scene load.
#include "engine/core/component.h"

namespace framework {

class KeepAlive : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace framework
