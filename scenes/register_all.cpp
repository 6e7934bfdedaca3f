#include "engine/core/engine.h"
#include "scenes/first_scene.h"
#include "scenes/scenes.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) { engine.RegisterScene(kFirstScene, BuildFirstScene); }

}  // namespace scenes
