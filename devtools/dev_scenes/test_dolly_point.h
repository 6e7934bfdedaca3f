#pragma once
// Development scene helper: on start, prints where on the patrol path (0..1) its object lies.
#include "engine/core/component.h"

namespace devtools {

class TestDollyPoint : public engine::Component {
 public:
  void Start() override;
};

}  // namespace devtools
