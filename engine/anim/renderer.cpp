/*
 * Keeps a list of materials and, in parallel, a flag for each slot telling whether it holds this
 * renderer's own copy; both lists must stay the same length. Reading through material() or
 * materials() swaps an unowned slot for an instance, so sharedMaterial() returns that instance
 * afterwards.
 */
#include "engine/anim/renderer.h"

namespace engine {

MaterialPtr Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> list) {
  materials_ = std::move(list);
  owned_.assign(materials_.size(), false);
}

MaterialPtr Renderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>("Default-Material"));
    owned_.push_back(false);
  }
  if (!materials_[0]) materials_[0] = std::make_shared<Material>("Default-Material");
  if (!owned_[0]) {
    materials_[0] = materials_[0]->Instance();
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(MaterialPtr m) {
  SetSharedMaterial(std::move(m));
  // Must follow SetSharedMaterial, which creates the slot if needed and clears its flag. Marked as
  // owned, the given material is handed out by material() without being copied.
  owned_[0] = true;
}

std::vector<MaterialPtr> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i]) materials_[i] = std::make_shared<Material>("Default-Material");
    if (!owned_[i]) {
      materials_[i] = materials_[i]->Instance();
      owned_[i] = true;
    }
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> list) {
  materials_ = std::move(list);
  owned_.assign(materials_.size(), true);
}

}  // namespace engine
