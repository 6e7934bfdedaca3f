#include "scenes/first_scene.h"

#include "engine/core/engine.h"

namespace scenes {

void BuildFirstScene(engine::Scene& scene) {
  engine::GameObject& managers = scene.CreateObject("Managers");
  scene.engine().DontDestroyOnLoad(&managers);
}

}  // namespace scenes
