/*
 * Moves the hand to its target in every Update, and leaves it where it is when there is no target.
 */
#include "shared_ui/guidance/hand_cursor.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "engine/ui/rect_transform.h"

namespace shared_ui {

void HandCursor::Awake() {
  rectTransform_ = GetComponent<engine::ui::RectTransform>();
  cam_ = engine::Camera::main(engine());
}

void HandCursor::Update() {
  engine::GameObject* target = target_.Get();
  if (!target) return;
  const engine::Vector3 at = target->transform().position();
  if (isTargetOnUI_) {
    transform().SetPosition(at);
    return;
  }
  // Looks the camera up again if Awake found none or it has since gone.
  if (!cam_) cam_ = engine::Camera::main(engine());
  if (!cam_) {
    // Warns once per hand, not on every frame without a camera.
    if (!warnedNoCamera_) engine::log::Warning("HandCursor: no main camera to follow a world target");
    warnedNoCamera_ = true;
    return;
  }
  const engine::Vector3 screen = cam_->WorldToScreenPoint(at);
  transform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace shared_ui
