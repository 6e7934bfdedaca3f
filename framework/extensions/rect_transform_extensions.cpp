/*
 * Turns a preset into numbers on a rectangle: SetAnchor writes the position and then the minimum
 * and maximum anchors, SetPivot writes the pivot. Coordinates are fractions from 0 to 1, with x
 * growing to the right and y growing upward, so (0, 1) is the top left corner. The two methods are
 * independent, and neither changes what the other wrote.
 */
#include "framework/extensions/rect_transform_extensions.h"

namespace framework {

using engine::Vector2;

void RectTransformExtensions::SetAnchor(engine::ui::RectTransform& rect, AnchorPresets allign, int offsetX,
                                        int offsetY) {
  rect.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  auto set = [&](Vector2 min, Vector2 max) { rect.SetAnchors(min, max); };
  switch (allign) {
    // In the presets from here to BottomRight both anchors are the same point, so the rectangle
    // hangs on that point.
    case AnchorPresets::TopLeft: set({0, 1}, {0, 1}); break;
    case AnchorPresets::TopCenter: set({0.5f, 1}, {0.5f, 1}); break;
    case AnchorPresets::TopRight: set({1, 1}, {1, 1}); break;
    case AnchorPresets::MiddleLeft: set({0, 0.5f}, {0, 0.5f}); break;
    case AnchorPresets::MiddleCenter: set({0.5f, 0.5f}, {0.5f, 0.5f}); break;
    case AnchorPresets::MiddleRight: set({1, 0.5f}, {1, 0.5f}); break;
    case AnchorPresets::BottomLeft: set({0, 0}, {0, 0}); break;
    case AnchorPresets::BottonCenter: set({0.5f, 0}, {0.5f, 0}); break;
    case AnchorPresets::BottomRight: set({1, 0}, {1, 0}); break;
    case AnchorPresets::BottomStretch: break;
    // In the stretch presets the anchors differ along the stretched axis: here x stays at 0 while
    // y spans 0 to 1, the full height at the left edge.
    case AnchorPresets::VertStretchLeft: set({0, 0}, {0, 1}); break;
    case AnchorPresets::VertStretchRight: set({1, 0}, {1, 1}); break;
    case AnchorPresets::VertStretchCenter: set({0.5f, 0}, {0.5f, 1}); break;
    case AnchorPresets::HorStretchTop: set({0, 1}, {1, 1}); break;
    case AnchorPresets::HorStretchMiddle: set({0, 0.5f}, {1, 0.5f}); break;
    case AnchorPresets::HorStretchBottom: set({0, 0}, {1, 0}); break;
    case AnchorPresets::StretchAll: set({0, 0}, {1, 1}); break;
  }
}

void RectTransformExtensions::SetPivot(engine::ui::RectTransform& rect, PivotPresets preset) {
  // Stays the centre if the value matches no case.
  Vector2 p{0.5f, 0.5f};
  switch (preset) {
    case PivotPresets::TopLeft: p = {0, 1}; break;
    case PivotPresets::TopCenter: p = {0.5f, 1}; break;
    case PivotPresets::TopRight: p = {1, 1}; break;
    case PivotPresets::MiddleLeft: p = {0, 0.5f}; break;
    case PivotPresets::MiddleCenter: p = {0.5f, 0.5f}; break;
    case PivotPresets::MiddleRight: p = {1, 0.5f}; break;
    case PivotPresets::BottomLeft: p = {0, 0}; break;
    case PivotPresets::BottomCenter: p = {0.5f, 0}; break;
    case PivotPresets::BottomRight: p = {1, 0}; break;
  }
  rect.SetPivot(p);
}

}  // namespace framework
