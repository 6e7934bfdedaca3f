#pragma once
// Base of everything an interface draws: a colour, whether it catches the pointer, and a
// tint that controls apply on top (a button's pressed or disabled look) without touching
// the colour that game code and tweens set.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  // What a renderer draws: colour times tint, alpha times the canvas groups above.
  Color FinalColor() const;
  RectTransform& rectTransform();
  const RectTransform* rectTransformIfAny() const;
  Canvas* canvas() const;  // the nearest canvas at or above the object

  void Awake() override;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
