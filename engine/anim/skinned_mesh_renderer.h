#pragma once
// A skinned mesh with blend shapes: the weights (0..100) the game or a tween sets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::string mesh;

  // The mesh's blend shapes, by name, in index order (authored with the mesh).
  void SetBlendShapes(std::vector<std::string> names);
  int blendShapeCount() const { return static_cast<int>(names_.size()); }
  int GetBlendShapeIndex(std::string_view name) const;  // -1 when absent
  const std::string& GetBlendShapeName(int index) const;

  // An index outside the mesh's shapes is logged and ignored (reads as 0).
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;

 private:
  std::vector<std::string> names_;
  std::vector<float> weights_;
};

}  // namespace engine
