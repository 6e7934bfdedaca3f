/*
 * Finds a graphic's rectangle and canvas through its object, and computes the colour to draw.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

RectTransform& Graphic::rectTransform() { return EnsureRectTransform(gameObject()); }

// Creates nothing, unlike rectTransform(), so a raycast can ask without changing the object; null
// means no rectangle.
const RectTransform* Graphic::rectTransformIfAny() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::FinalColor() const {
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  // Colour alpha 0.8, tint alpha 0.5 and a group at 0.5 give 0.2.
  c.a *= GroupAlpha(gameObject());
  return c;
}

}  // namespace engine::ui
