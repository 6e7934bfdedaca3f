#include "framework/ui/billboard_ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"

namespace framework {

void BillboardUI::Awake() {
  engine::Camera* cam = engine::Camera::main(engine());
  if (!cam) {
    engine::log::Error("Main Camera is empty!", name());
    return;
  }
  camTransform = &cam->gameObject();
  // The canvas has no world camera to fill in yet: pointer hits on world canvases go through
  // the input system's projection.
}

void BillboardUI::Update() {
  engine::GameObject* cam = camTransform.Get();
  if (!cam) return;
  const engine::Transform& c = cam->transform();
  transform().LookAt(transform().position() + c.forward(), c.up());
}

}  // namespace framework
