#pragma once
// Keeps a world-space canvas showing the same face as the main camera.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace framework {

class BillboardUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camTransform;  // the main camera's object

  void Awake() override;
  void Update() override;
};

}  // namespace framework
