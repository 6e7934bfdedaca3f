#pragma once
// The mesh an object shows: its name and vertex count, what a scene analysis reads. The
// window draws a mesh renderer's mesh by name (assets/render/looks.json).
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

struct Mesh {
  std::string name;
  int vertexCount = 0;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
