#pragma once
// The root of an interface: a reference resolution the layout is authored in, and how it
// meets the screen. A screen-space canvas places itself so that world coordinates under it
// are screen pixels (origin at the lower-left corner), scaled from the reference resolution
// by width, height or a blend of the two. A world-space canvas is an ordinary object in the
// world (health bars over enemies); it is hit by the pointer only when the input system has
// a world-to-screen projection.
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <vector>

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
// ScaleWithScreenSize follows the width, the height or a blend (matchWidthOrHeight); Expand
// scales so the whole reference resolution fits on the screen, the spare room on the longer
// side (a taller or wider screen than the reference).
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

class RectTransform;

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  // Every canvas that exists (of any engine), in creation order: the input system asks them
  // whether the screen changed under one, instead of searching the scenes every frame.
  static const std::vector<Canvas*>& Instances();

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode m);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  // 0 follows the width, 1 the height, in between a logarithmic blend.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Screen pixels per reference unit (1 for world space).
  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }

  // Lays a screen-space root canvas out on the current screen (done when it is created and
  // whenever the input system sees the screen size change).
  void Refresh();
  // True when the screen differs from the last layout.
  bool NeedsRefresh() const;
  RectTransform& rectTransform();

  void Awake() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0.5f;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  int laidOutWidth_ = -1;
  int laidOutHeight_ = -1;
};

}  // namespace engine::ui
