#pragma once
// A hidden control: held for 3 s of game time it opens the level list. It does nothing with
// the developer switch off.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {
class Scene;
}

namespace devtools {

class CreativeToggle : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 3;

  std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroups;  // data
  bool isDown = false;
  float elapsedTime = 0;

  void Start() override;
  void Update() override;
};

// The creative-build tool panel: it only survives scene loads.
class CreativePanel : public engine::Component {
 public:
  void Awake() override;
};

// The kept panel with the hidden control in the screen's top-left corner.
void AddCreativePanel(engine::Scene& scene);

}  // namespace devtools
