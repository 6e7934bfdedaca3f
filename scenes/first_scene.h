#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The persistent managers of the whole run stand here, kept alive across loads.
void BuildFirstScene(engine::Scene& scene);

}  // namespace scenes
