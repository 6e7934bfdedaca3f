#pragma once
// Anchor and pivot presets for interface rectangles.
#include "engine/ui/rect_transform.h"
#include "framework/extensions/anchor_presets.h"

namespace framework {

class RectTransformExtensions {
 public:
  // Anchored position = (offsetX, offsetY), then the preset's anchors (the pivot is kept).
  // BottomStretch sets the position only and leaves the anchors as they are.
  static void SetAnchor(engine::ui::RectTransform& rect, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
  static void SetPivot(engine::ui::RectTransform& rect, PivotPresets preset);
};

}  // namespace framework
