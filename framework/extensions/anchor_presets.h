/*
 * Plain enumerations handed to RectTransformExtensions, SetAnchor taking the first and SetPivot
 * the second.
 */
#pragma once
// Anchor and pivot presets of interface rectangles.
namespace framework {

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottonCenter,
  BottomRight,
  // SetAnchor leaves the anchors unchanged for this one but still sets the position.
  BottomStretch,
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

}  // namespace framework
