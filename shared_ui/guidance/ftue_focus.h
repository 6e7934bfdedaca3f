#pragma once
// The level screen's spotlight: a dark full-screen background with a light spot (whose
// material's "_OverlayColor" alpha sets its strength) and a mask that lets a button show
// through the dark.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Image;
}

namespace shared_ui {

class FTUEFocus : public engine::Component {
 public:
  static constexpr const char* kOverlayColor = "_OverlayColor";

  // Scene data.
  engine::Ref<engine::ui::Image> focusImage;
  std::shared_ptr<engine::Material> focusMaterial;  // the focus image's material
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<engine::ui::Image> buttonMask;

  engine::ui::Image* FocusImage() const { return focusImage.Get(); }
  engine::ui::Image* BackgroundImage() const { return backgroundImage.Get(); }
  engine::ui::Image* ButtonMask() const { return buttonMask.Get(); }

  void FocusFollow(engine::Vector2 screenPos);
  void Unfocus();
  // The alpha argument is not used.
  void Focus(engine::Vector2 screenPos, float alpha = 1);
};

}  // namespace shared_ui
