/*
 * Flattens the object tree into one back-to-front list of graphics, and tells where a rectangle
 * lies on the screen and whether a point is inside it. Input reads the list from its end to find
 * the top-most hit, then checks the point against the corners and the masks above. Screen-space
 * rectangles use their world coordinates directly; world-space ones go through the caller's
 * projection.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Parents go in before their children, so a child draws over its parent and a later sibling over
// an earlier one. An inactive object, or one about to be destroyed, drops its whole branch.
void Collect(GameObject& g, std::vector<Graphic*>& out) {
  if (!g.activeInHierarchy() || g.destroyPending()) return;
  for (Graphic* gr : g.GetComponents<Graphic>())
    if (gr->isActiveAndEnabled()) out.push_back(gr);
  for (auto& ch : g.children()) Collect(*ch, out);
}

// Under a screen-space root canvas world coordinates are screen pixels.
bool OnScreenSpace(const GameObject& g) {
  Canvas* root = nullptr;
  // The walk does not stop at the first canvas: the last one met is the outermost, and its mode
  // decides for nested canvases too.
  for (const GameObject* p = &g; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return !root || root->isScreenSpace();
}
}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(Engine& engine) {
  std::vector<Canvas*> roots;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // A stable sort keeps canvases of equal order in the order the search returned them.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  std::vector<Graphic*> out;
  for (Canvas* c : roots) Collect(c->gameObject(), out);
  return out;
}

std::optional<std::array<Vector2, 4>> ScreenCorners(const RectTransform& rect, const WorldToScreen& project) {
  auto world = rect.WorldCorners();
  std::array<Vector2, 4> out;
  if (OnScreenSpace(rect.gameObject())) {
    for (int i = 0; i < 4; ++i) out[i] = world[i].xy();
    return out;
  }
  if (!project) return std::nullopt;
  for (int i = 0; i < 4; ++i) {
    auto p = project(world[i]);
    // One corner that cannot be projected drops the whole rectangle.
    if (!p) return std::nullopt;
    out[i] = *p;
  }
  return out;
}

// The point is inside when it lies on the same side of every edge. For the corners (0,0), (0,10),
// (10,10), (10,0), the point (5,5) gives -50 each time; (15,5) gives -150 on the first edge but
// +50 on the third, so it is outside.
bool QuadContains(const std::array<Vector2, 4>& q, Vector2 p) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vector2 a = q[i], b = q[(i + 1) % 4];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) < 1e-6f) continue;  // on this edge's line
    if (sign == 0) sign = cross;
    else if ((cross > 0) != (sign > 0)) return false;
  }
  // A degenerate quad (no area) holds nothing.
  float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
  return std::fabs(area) > 1e-6f;
}

bool InsideMasks(const GameObject& object, Vector2 point, const WorldToScreen& project) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    auto* mask = g->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled() || !mask->clipsPresses()) continue;
    auto* rect = g->GetComponent<RectTransform>();
    if (!rect) continue;
    auto quad = ScreenCorners(*rect, project);
    // A mask whose corners cannot be found rejects the point.
    if (!quad || !QuadContains(*quad, point)) return false;
  }
  return true;
}

}  // namespace engine::ui
