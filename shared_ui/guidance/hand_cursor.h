#pragma once
// The guidance hand. Each frame it follows its target when it has one: the target's
// position on the interface, or a world target projected to the screen by the main camera.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace shared_ui {

class HandCursor : public engine::Component {
 public:
  engine::ui::RectTransform* RectTransform() const { return rectTransform_.Get(); }
  engine::GameObject* TargetTf() const { return target_.Get(); }
  void SetTargetTf(engine::GameObject* target) { target_ = target; }
  bool IsTargetOnUI() const { return isTargetOnUI_; }
  void SetIsTargetOnUI(bool value) { isTargetOnUI_ = value; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::RectTransform> rectTransform_;
  engine::Ref<engine::Camera> cam_;
  engine::Ref<engine::GameObject> target_;
  bool isTargetOnUI_ = true;
  bool warnedNoCamera_ = false;
};

}  // namespace shared_ui
