#pragma once
// A scroll view: its content rectangle moves inside a viewport when dragged, and the view
// position reads and writes as a normalised position (0 = left or bottom, 1 = right or top).
// Content is kept within the viewport (clamped); a release keeps some speed that decays on
// real time (inertia).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
  // The viewport: the one set, else the scroll view's own rectangle.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  UIEvent<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Bounds ContentBounds() const;  // in the viewport's space
  Bounds ViewBounds() const;
  void MoveContent(Vector2 viewDelta);  // in the viewport's space
  Vector2 ClampDelta(Vector2 viewDelta) const;
  Vector2 ScreenToView(Vector2 screen) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float v);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  bool dragging_ = false;
  Vector2 lastPointer_;
  Vector2 velocity_;
  double lastDragTime_ = 0;
};

}  // namespace engine::ui
