/*
 * Stores blend shape names and weights in two lists that share one index. Code that knows a name
 * looks up its index first, then sets or reads the weight by it.
 */
#include "engine/anim/skinned_mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapes(std::vector<std::string> names) {
  names_ = std::move(names);
  // Keeps both lists the same length, which the range checks rely on; weights set earlier go back
  // to 0.
  weights_.assign(names_.size(), 0.f);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& SkinnedMeshRenderer::GetBlendShapeName(int index) const {
  // The method returns a reference, so the fallback for a bad index must outlive the call.
  static const std::string empty;
  return index >= 0 && index < blendShapeCount() ? names_[index] : empty;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    log::Error("SkinnedMeshRenderer: blend shape index " + std::to_string(index) + " out of range (" +
                   std::to_string(blendShapeCount()) + " shapes)",
               name());
    return;
  }
  weights_[index] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < blendShapeCount() ? weights_[index] : 0.f;
}

}  // namespace engine
