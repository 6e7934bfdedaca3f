#pragma once
// Scene analysis for developers: objects whose renderers carry too many materials, whose
// meshes have too many vertices, or that use a material. Inactive objects count. Empty with
// the developer switch off.
#include <vector>

#include "engine/anim/material.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace devtools {

class SceneAnalyzerObject : public engine::Component {
 public:
  // One entry per renderer with more than materialLimit shared materials.
  std::vector<engine::GameObject*> FindMaterialMoreThan(int materialLimit) const;
  // One entry per mesh filter whose shared mesh has more than vertexLimit vertices.
  std::vector<engine::GameObject*> FindVertexMoreThan(int vertexLimit) const;
  // Each object once, when one of its renderers shares the material.
  std::vector<engine::GameObject*> FindObjectsWithMaterial(const engine::MaterialPtr& material) const;
};

}  // namespace devtools
