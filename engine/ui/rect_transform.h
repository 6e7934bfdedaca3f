#pragma once
// The rectangle of an interface object, laid out in its parent's rectangle: anchors (a
// fraction of the parent's rectangle per corner), a pivot (a fraction of its own size), the
// anchored position (the pivot's offset from the anchor point) and the size delta (its size
// beyond the anchors' span).
//
// The object's Transform stays the one truth for where it is: the pivot sits at the
// transform's local position, in the parent's space with the parent's pivot at the origin.
// So tweens and code that move the transform (local or world) and code that sets the
// anchored position see each other. When a rectangle changes size or anchors, its children
// keep their anchored positions and follow.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Corner offsets from the anchors (lower left and upper right).
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In its own space: x, y of the lower-left corner relative to the pivot, and the size.
  Rect rect() const;
  Vector2 size() const;
  // Lower left, upper left, upper right, lower right, in world space (for a screen-space
  // canvas the world is the screen in pixels).
  std::array<Vector3, 4> WorldCorners() const;
  Vector3 WorldCenter() const;

  RectTransform* parentRect() const;

  void Awake() override;

 private:
  friend class Canvas;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;  // the anchor point in the parent's space
  void Absorb() const;              // picks up moves made through the Transform
  void WriteLocal();
  template <class Fn>
  void ChangeLayout(Fn&& fn);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchored_{};
  mutable Vector2 lastLocal_{};
  mutable Ref<RectTransform> lastParent_;
  mutable bool synced_ = false;
};

// The object's rectangle, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);
// A child object with a rectangle.
GameObject& CreateUIObject(GameObject& parent, std::string name);

}  // namespace engine::ui
