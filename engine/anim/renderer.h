#pragma once
// Renderers: what a drawing layer needs to draw an object (materials, sorting, visibility).
// The component's own enabled flag is the renderer's "enabled".
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/material.h"
#include "engine/core/component.h"

namespace engine {

class Renderer : public Component {
 public:
  // The shared materials are the authored ones; material()/materials() give this renderer its
  // own copies on first access (later edits of the shared material no longer reach it).
  MaterialPtr sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr m);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> list);

  MaterialPtr material();  // never null: a default material is made when none is set
  void SetMaterial(MaterialPtr m);
  std::vector<MaterialPtr> materials();
  void SetMaterials(std::vector<MaterialPtr> list);

  // Drawn this frame: enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

 private:
  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;  // slot already holds this renderer's own copy
};

class MeshRenderer : public Renderer {
 public:
  std::string mesh;  // the mesh asset's name
};

}  // namespace engine
