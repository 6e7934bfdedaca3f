#pragma once
// What the simulated network's full-screen ad shows: a panel over the whole window with the
// seconds it still plays, so a press that started a video is seen to have done so. Presses go
// through it, as they did before it was drawn. Lives beside the ad manager on the first
// scene's kept object and builds its canvas on first use.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace services {

class VideoScreen : public engine::Component {
 public:
  static constexpr int kSortingOrder = 950;  // over every screen, under the prompts and tools
  static constexpr const char* kCanvasName = "VideoScreen";

  void Update() override;

  // The panel's objects (null until the first video).
  engine::GameObject* panel() const { return panel_.Get(); }
  engine::ui::Text* countdown() const { return countdown_.Get(); }

 private:
  void Build();

  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::ui::Text> title_;
  engine::Ref<engine::ui::Text> countdown_;
};

}  // namespace services
