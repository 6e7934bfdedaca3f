/*
 * Sizes a root screen-space canvas so that its content scales with the screen, and keeps a list of
 * the canvases alive. Refresh does the layout and records the screen size it used; NeedsRefresh
 * compares that record with the current size, and the setters void it before laying out again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& Registry() {
  // Created on first use, so it is ready however early a canvas is constructed. The pointers are
  // not owned; the destructor takes each one out.
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::Instances() { return Registry(); }

RectTransform& Canvas::rectTransform() { return EnsureRectTransform(gameObject()); }

void Canvas::Awake() {
  EnsureRectTransform(gameObject());
  Refresh();
}

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  // No screen is -1 wide, so if Refresh returns early the canvas still counts as stale once it
  // qualifies for layout.
  laidOutWidth_ = -1;
  Refresh();
}
void Canvas::SetScaleMode(ScaleMode m) {
  scaleMode_ = m;
  laidOutWidth_ = -1;
  Refresh();
}
void Canvas::SetReferenceResolution(Vector2 r) {
  // One bad axis rejects the pair, since Refresh divides by both.
  if (r.x > 0 && r.y > 0) referenceResolution_ = r;
  laidOutWidth_ = -1;
  Refresh();
}
void Canvas::SetMatchWidthOrHeight(float m) {
  match_ = std::clamp(m, 0.f, 1.f);
  laidOutWidth_ = -1;
  Refresh();
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::NeedsRefresh() const {
  if (!isScreenSpace()) return false;
  const Engine& e = engine();
  if (e.screenWidth == laidOutWidth_ && e.screenHeight == laidOutHeight_) return false;
  return isRootCanvas();  // the parent walk last: it is the dear part
}

void Canvas::Refresh() {
  if (!isScreenSpace() || !isRootCanvas()) {
    scaleFactor_ = 1;
    return;
  }
  const Engine& e = engine();
  float w = static_cast<float>(std::max(1, e.screenWidth));
  float h = static_cast<float>(std::max(1, e.screenHeight));
  float s = 1;
  if (scaleMode_ == ScaleMode::ScaleWithScreenSize) {
    float lw = std::log2(w / referenceResolution_.x);
    float lh = std::log2(h / referenceResolution_.y);
    // Blending logarithms lets opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 2^0 = 1, not 1.25.
    s = std::exp2(lw + (lh - lw) * match_);
  } else if (scaleMode_ == ScaleMode::Expand) {
    s = std::min(w / referenceResolution_.x, h / referenceResolution_.y);
  }
  scaleFactor_ = s;
  // Stores the raw size, not the clamped one, so a zero-sized screen does not look changed every
  // time.
  laidOutWidth_ = e.screenWidth;
  laidOutHeight_ = e.screenHeight;
  Transform& t = transform();
  t.SetRotation(Quaternion::identity());
  t.SetLocalScale({s, s, s});
  t.SetPosition({w / 2, h / 2, 0});
  RectTransform& r = EnsureRectTransform(gameObject());
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r.SetPivot({0.5f, 0.5f});
  // Dividing by the scale makes the scaled rectangle cover the screen exactly.
  r.SetSizeDelta({w / s, h / s});
}

}  // namespace engine::ui
