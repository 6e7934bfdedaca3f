/*
 * Turns the engine's scene into triangles and texts in screen pixels, in three layers: ground,
 * world and overlay. Run projects paths, renderers, particles and debug lines through one view and
 * sorts the world's triangles from far to near, so that nearer ones paint over farther ones. World
 * texts and then the interface's graphics go to the overlay in draw order, and windows noted on
 * the way are cut out last. Those windows refer to positions in the overlay, so items may only be
 * appended until the cutting is done. PlaceText works apart from this and fits a measured text
 * into its item's box.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/line_renderer.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/path/smooth_path.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/debug_draw.h"
#include "engine/render/layout_check.h"
#include "engine/render/look_book.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"

namespace engine::render {

namespace {

// The order of the corners carries no meaning: Builder::Triangle finds the outward side by itself.
struct UnitTriangle {
  Vector3 a, b, c;
};
using UnitMesh = std::vector<UnitTriangle>;

// Unit shapes fill -0.5..0.5 on every axis.
UnitMesh MakeBox() {
  UnitMesh m;
  const float h = 0.5f;
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    m.push_back({a, b, c});
    m.push_back({a, c, d});
  };
  quad({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});
  quad({-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h});
  quad({-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h});
  quad({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});
  quad({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});
  quad({-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h});
  return m;
}

// Point i of n on a circle around the y axis. i = n comes back to the start, which closes a shape;
// with n = 12, i = 3 is a quarter turn and gives (0, y, r).
Vector3 Ring(int i, int n, float y, float r = 0.5f) {
  float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
  return {std::cos(a) * r, y, std::sin(a) * r};
}

// Each step adds two side triangles and one in each cap, so 12 steps make 48.
UnitMesh MakeCylinder(int n = 12) {
  UnitMesh m;
  for (int i = 0; i < n; ++i) {
    Vector3 b0 = Ring(i, n, -0.5f), b1 = Ring(i + 1, n, -0.5f), t0 = Ring(i, n, 0.5f), t1 = Ring(i + 1, n, 0.5f);
    m.push_back({b0, b1, t1});
    m.push_back({b0, t1, t0});
    m.push_back({{0, 0.5f, 0}, t0, t1});
    m.push_back({{0, -0.5f, 0}, b1, b0});
  }
  return m;
}

UnitMesh MakeCone(int n = 12) {
  UnitMesh m;
  for (int i = 0; i < n; ++i) {
    Vector3 b0 = Ring(i, n, -0.5f), b1 = Ring(i + 1, n, -0.5f);
    m.push_back({b0, b1, {0, 0.5f, 0}});
    m.push_back({{0, -0.5f, 0}, b1, b0});
  }
  return m;
}

UnitMesh MakeSphere(int slices = 10, int stacks = 6) {
  UnitMesh m;
  auto at = [&](int i, int j) {
    // phi climbs from -90 degrees at the bottom pole (j = 0) to 90 at the top one (j = stacks).
    float phi = kPi * static_cast<float>(j) / static_cast<float>(stacks) - kPi / 2;
    return Ring(i, slices, 0.5f * std::sin(phi), 0.5f * std::cos(phi));
  };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      Vector3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // At a pole one edge of the patch shrinks to a point and one of its two triangles has no
      // area, so it is left out: 10 slices and 6 stacks give 100 triangles, not 120.
      if (j > 0) m.push_back({a, b, c});
      if (j < stacks - 1) m.push_back({a, c, d});
    }
  return m;
}

// The meshes are built on the first call and kept, so the reference stays good for later use. A
// value without a case of its own gets the box.
const UnitMesh& MeshOf(Shape s) {
  static const UnitMesh box = MakeBox(), cylinder = MakeCylinder(), sphere = MakeSphere(), cone = MakeCone();
  switch (s) {
    case Shape::Cylinder: return cylinder;
    case Shape::Sphere: return sphere;
    case Shape::Cone: return cone;
    case Shape::Box: break;
  }
  return box;
}

// The cap is needed because Triangle's light goes a little above 1. Alpha is left as it is.
Color Shade(Color c, float light) {
  return {std::min(1.f, c.r * light), std::min(1.f, c.g * light), std::min(1.f, c.b * light), c.a};
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

// The corners are already in screen pixels. The depth serves only for sorting, and a larger one is
// farther away.
struct WorldTriangle {
  std::array<Vertex, 3> v;
  float depth;
};

// Holds the state of a single build. It keeps references only, so the engine, the looks and the
// list must outlive it.
class Builder {
 public:
  Builder(Engine& engine, const LookBook& looks, DrawList& out) : engine_(engine), looks_(looks), out_(out) {}

  void Run() {
    out_.background = looks_.background;
    out_.view = View::Of(engine_, looks_);
    out_.ground.clear();
    out_.world.clear();
    out_.overlay.clear();
    tris_.clear();
    const View& view = out_.view;
    // The function stays with the input after this build, so it captures its own copy of the view.
    // Interface reads it back, which makes the overlay and the input project the same way.
    ui::Input::Of(engine_).worldToScreen = [view](Vector3 p) -> std::optional<Vector2> {
      if (auto s = view.Project(p)) return XY(*s);
      return std::nullopt;
    };

    for (SmoothPath* path : engine_.FindObjectsOfType<SmoothPath>()) Path(*path);
    for (Renderer* r : engine_.FindObjectsOfType<Renderer>()) {
      if (!r->isVisible()) continue;
      // The first cast that fits decides how a renderer is drawn; one of another kind draws
      // nothing.
      if (auto* s = dynamic_cast<SpriteRenderer*>(r)) Sprite(*s);
      else if (auto* t = dynamic_cast<TrailRenderer*>(r)) Trail(*t);
      else if (auto* l = dynamic_cast<LineRenderer*>(r)) Line(*l);
      else if (auto* k = dynamic_cast<SkinnedMeshRenderer*>(r)) Mesh(*r, k->mesh, k);
      else if (auto* m = dynamic_cast<MeshRenderer*>(r)) Mesh(*r, m->mesh, nullptr);
    }
    for (ParticleSystem* p : engine_.FindObjectsOfType<ParticleSystem>())
      if (p->isActiveAndEnabled() && p->IsAlive(false)) Particle(*p);
    if (const auto* debug = engine_.GetSystem<platform::DebugDraw>()) DebugLines(*debug);

    // The sort is stable so that triangles of equal depth, such as the two halves of a billboard
    // or the debug lines, keep the order in which they were added.
    std::stable_sort(tris_.begin(), tris_.end(),
                     [](const WorldTriangle& a, const WorldTriangle& b) { return a.depth > b.depth; });
    out_.world.reserve(tris_.size() * 3);
    for (const WorldTriangle& t : tris_)
      for (const Vertex& v : t.v) out_.world.push_back(v);

    WorldLabels();
    holes_.clear();
    Interface();
    CutHoles();
  }

 private:
  // A world triangle, culled when it faces away or is behind the near plane.
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 inside, Color color, bool twoSided = false) {
    const View& view = out_.view;
    Vector3 n = Vector3::Cross(b - a, c - a);
    Vector3 centroid = (a + b + c) / 3;
    // The normal is turned away from `inside`, a point in the middle of the shape. This makes the
    // corners' order irrelevant, also when a negative scale mirrors the shape.
    if (Vector3::Dot(n, centroid - inside) < 0) n = -n;
    // An orthographic view looks at everything along one direction; otherwise the direction runs
    // from the triangle's middle to the eye.
    Vector3 toEye = view.orthographic ? view.rotation * Vector3::back() : view.position - centroid;
    float facing = Vector3::Dot(n, toEye);
    if (facing <= 0 && !twoSided) return;
    auto pa = view.Project(a), pb = view.Project(b), pc = view.Project(c);
    // A triangle with a corner that can't be projected is dropped whole, not cut at the near
    // plane.
    if (!pa || !pb || !pc) return;
    float light = 1;
    Vector3 nn = n.Normalized();
    if (facing <= 0) nn = -nn;
    static const Vector3 kLight = Vector3{0.35f, 1, -0.45f}.Normalized();
    // Light runs from 0.55 for a face turned away from the lamp to 1.05 for one that looks
    // straight at it, so a channel of 0.8 comes out between 0.44 and 0.84.
    light = 0.55f + 0.5f * std::max(0.f, Vector3::Dot(nn, kLight));
    Color shaded = Shade(color, light);
    tris_.push_back({{Vertex{XY(*pa), shaded}, Vertex{XY(*pb), shaded}, Vertex{XY(*pc), shaded}},
                     (pa->z + pb->z + pc->z) / 3});
  }

  void Mesh(Renderer& r, const std::string& meshName, SkinnedMeshRenderer* skinned) {
    const MeshLook& look = looks_.Mesh(meshName);
    const std::vector<MaterialPtr>& mats = r.sharedMaterials();
    // Only the first material counts. Without one, null goes in together with the look's own
    // colour.
    Color color = looks_.MaterialColor(mats.empty() ? nullptr : mats.front().get(), look.color);
    if (color.a <= 0.01f) return;
    Vector3 size = look.size, center = look.center;
    if (look.fitBox) {
      GameObject& g = r.gameObject();
      BoxCollider* box = g.GetComponent<BoxCollider>();
      // The object's own box wins over its parent's. With neither, the look's size and centre
      // stay.
      if (!box && g.parent()) box = g.parent()->GetComponent<BoxCollider>();
      if (box) {
        size = box->size;
        center = box->center;
      }
    }
    if (skinned)
      for (int i = 0; i < skinned->blendShapeCount(); ++i) {
        auto it = look.blendShapes.find(skinned->GetBlendShapeName(i));
        if (it == look.blendShapes.end()) continue;
        float w = math::Clamp01(skinned->GetBlendShapeWeight(i) / 100.f);
        // Weights are percentages. At 50 toward (1, 0.4, 1), s is (1, 0.7, 1): a shape 2 high
        // becomes 1.4 high and its centre drops by 0.3, so the base stays put. The centre has to
        // move before the size changes, as the shift is half the height lost. Several blend shapes
        // build on one another.
        Vector3 s = Vector3::Lerp(Vector3::one(), it->second, w);
        // Squashed toward the shape's base, as a crushed tent sits on the ground.
        center.y -= size.y * (1 - s.y) * 0.5f;
        size = Vector3::Scale(size, s);
      }
    const Transform& t = r.transform();
    Vector3 pos = t.position(), scale = t.lossyScale();
    Quaternion rot = t.rotation();
    // With next to no volume the middle lies in the faces themselves, and Triangle couldn't tell
    // which way is out.
    if (std::fabs(scale.x * scale.y * scale.z) < 1e-8f) return;
    // Size and centre apply in the mesh's own space, then come the object's scale, rotation and
    // position. With size (2, 1, 1), centre (0, 0.5, 0) and an object at the origin, unscaled and
    // unturned, the unit point (0.5, -0.5, 0) lands at (1, 0, 0).
    auto world = [&](Vector3 unit) { return pos + rot * Vector3::Scale(scale, center + Vector3::Scale(size, unit)); };
    Vector3 inside = world({0, 0, 0});
    for (const UnitTriangle& u : MeshOf(look.shape)) Triangle(world(u.a), world(u.b), world(u.c), inside, color);
  }

  // A flat square facing the view.
  void Billboard(Vector3 at, float worldSize, Color color) {
    auto p = out_.view.Project(at);
    if (!p) return;
    float half = worldSize * out_.view.PixelsPerUnit(p->z) * 0.5f;
    // Keeps a distant mark at least one pixel wide.
    if (half < 0.5f) half = 0.5f;
    Vector2 c = XY(*p);
    Vertex a{c + Vector2{-half, -half}, color}, b{c + Vector2{half, -half}, color}, d{c + Vector2{half, half}, color},
        e{c + Vector2{-half, half}, color};
    tris_.push_back({{a, b, d}, p->z});
    tris_.push_back({{a, d, e}, p->z});
  }

  void Sprite(SpriteRenderer& s) {
    if (s.sprite.empty()) return;
    const SpriteLook* look = looks_.Sprite(s.sprite);
    // A sprite without a look is drawn white, so its tint alone colours it.
    Color base = look ? look->color : Color::white();
    Color tint = s.color();
    Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    Vector3 scale = s.transform().lossyScale();
    // The sprite becomes a square on its longer side, scaled by x alone: 2 by 1 at an x scale of
    // -1.5 gives a side of 3.
    Billboard(s.transform().position(), std::max(s.size.x, s.size.y) * std::fabs(scale.x), c);
  }

  // Draws a whole particle system as one mark: the box of a collider if its look asks for that and
  // one is found, otherwise a single billboard. Looks are found by the game object's name.
  void Particle(ParticleSystem& p) {
    auto it = looks_.particles.find(p.gameObject().name());
    Color c = looks_.defaultParticle;
    if (it != looks_.particles.end()) {
      c = it->second.color;
      if (it->second.fitBox) {
        GameObject& g = p.gameObject();
        BoxCollider* box = g.GetComponent<BoxCollider>();
        if (!box && g.parent()) box = g.parent()->GetComponent<BoxCollider>();
        if (box) {
          // The corners go through the transform of the object that holds the box, which may be
          // the parent, not through the particle system's own.
          const Transform& t = box->transform();
          Vector3 pos = t.position(), scale = t.lossyScale();
          Quaternion rot = t.rotation();
          auto world = [&](Vector3 unit) {
            return pos + rot * Vector3::Scale(scale, box->center + Vector3::Scale(box->size, unit));
          };
          Vector3 inside = world({0, 0, 0});
          for (const UnitTriangle& u : MeshOf(Shape::Box)) Triangle(world(u.a), world(u.b), world(u.c), inside, c);
          return;
        }
      }
    } else {
      // Without a look the system's start colour is used, with its alpha multiplied by the default
      // look's.
      Color sc = p.main.startColor;
      c = {sc.r, sc.g, sc.b, looks_.defaultParticle.a * sc.a};
    }
    Vector3 at = p.transform().position() + Vector3{0, 0.5f, 0};
    Billboard(at, looks_.particleSize * std::fabs(p.transform().lossyScale().x), c);
  }

  // A strip through screen points, `width` pixels wide at each point.
  void Strip(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors) {
    const View& view = out_.view;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      auto a = view.Project(points[i]), b = view.Project(points[i + 1]);
      // Only the segment with the missing end is left out; the rest of the strip goes on.
      if (!a || !b) continue;
      Vector2 d = (XY(*b) - XY(*a)).Normalized();
      // The segment's direction turned by a quarter, so the strip widens to both sides. Each
      // segment is a quad of its own, and no join is made at the corners.
      Vector2 n{-d.y, d.x};
      // Widths come in world units and turn into pixels at each end's own depth, which lets a
      // strip narrow as it recedes.
      float wa = widths[i] * view.PixelsPerUnit(a->z) * 0.5f, wb = widths[i + 1] * view.PixelsPerUnit(b->z) * 0.5f;
      Vertex a0{XY(*a) + n * wa, colors[i]}, a1{XY(*a) - n * wa, colors[i]};
      Vertex b0{XY(*b) + n * wb, colors[i + 1]}, b1{XY(*b) - n * wb, colors[i + 1]};
      float depth = (a->z + b->z) / 2;
      tris_.push_back({{a0, a1, b1}, depth});
      tris_.push_back({{a0, b1, b0}, depth});
    }
  }

  // Developers' debug lines: a few pixels wide, over the whole world.
  void DebugLines(const platform::DebugDraw& debug) {
    const View& view = out_.view;
    constexpr float kHalfWidth = 1.5f;  // pixels
    // Lines age in unscaled time, so they also run out while game time stands still.
    for (const platform::DebugLine& l : debug.Alive(engine_.time().unscaledTime)) {
      auto a = view.Project(l.from), b = view.Project(l.to);
      if (!a || !b) continue;
      Vector2 d = (XY(*b) - XY(*a)).Normalized();
      Vector2 n = Vector2{-d.y, d.x} * kHalfWidth;
      Vertex a0{XY(*a) + n, l.color}, a1{XY(*a) - n, l.color}, b0{XY(*b) + n, l.color}, b1{XY(*b) - n, l.color};
      tris_.push_back({{a0, a1, b1}, -1});  // nearest of all: drawn last
      tris_.push_back({{a0, b1, b0}, -1});
    }
  }

  void Trail(TrailRenderer& t) {
    const int n = t.positionCount();
    // One point has no length to draw, and n - 1 below would be zero.
    if (n < 2) return;
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (int i = 0; i < n; ++i) {
      float f = static_cast<float>(i) / static_cast<float>(n - 1);  // 0 oldest .. 1 newest
      pts.push_back(t.GetPosition(i));
      // The end width belongs to the oldest point and the start width to the newest. The gradient
      // runs the other way, from newest to oldest, hence 1 - f: three points get f = 0, 0.5, 1 and
      // read it at 1, 0.5, 0.
      widths.push_back(math::Lerp(t.endWidth, t.startWidth, f) * t.widthMultiplier * looks_.trailWidthScale);
      colors.push_back(t.colorGradient.Evaluate(1 - f));
    }
    Strip(pts, widths, colors);
  }

  void Line(LineRenderer& l) {
    std::vector<Vector3> pts = l.positions();
    if (pts.size() < 2) return;
    if (!l.useWorldSpace)
      for (Vector3& p : pts) p = l.transform().TransformPoint(p);
    // The first point is repeated after the change to world space, so the copy is right too, and
    // before the widths are spread, so the closing segment gets its share: 4 points become 5 and f
    // runs 0, 0.25 and so on to 1.
    if (l.loop) pts.push_back(pts.front());
    std::vector<float> widths;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      float f = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
      widths.push_back(math::Lerp(l.startWidth, l.endWidth, f) * l.widthMultiplier);
      colors.push_back(Color::Lerp(l.startColor, l.endColor, f));
    }
    Strip(pts, widths, colors);
  }

  // A named path as a band on the ground.
  void Path(SmoothPath& path) {
    auto it = looks_.paths.find(path.gameObject().name());
    // Only paths that the look book names are drawn, and a path needs two waypoints to have a
    // direction.
    if (it == looks_.paths.end() || path.waypointCount() < 2) return;
    const View& view = out_.view;
    const int n = 96;
    const float half = it->second.width / 2;
    std::vector<std::pair<Vector3, Vector3>> edge;
    // The bounds are inclusive: 97 cross-sections make 96 quads, and neighbours share an edge, so
    // the band has no gaps.
    for (int i = 0; i <= n; ++i) {
      float u = static_cast<float>(i) / n;
      Vector3 p = path.EvaluatePositionAtUnit(u, PathPositionUnits::Normalized);
      Vector3 tan = path.EvaluateTangentAtUnit(u, PathPositionUnits::Normalized).Normalized();
      // The cross product with up is level whatever the slope, and normalising it keeps the band
      // at full width on a climb.
      Vector3 side = Vector3::Cross(Vector3::up(), tan).Normalized() * half;
      p.y += 0.01f;
      edge.push_back({p + side, p - side});
    }
    Color c = it->second.color;
    for (int i = 0; i < n; ++i) {
      auto a0 = view.Project(edge[i].first), a1 = view.Project(edge[i].second);
      auto b0 = view.Project(edge[i + 1].first), b1 = view.Project(edge[i + 1].second);
      if (!a0 || !a1 || !b0 || !b1) continue;
      // The band goes straight to the ground layer without a depth, so it takes no part in the
      // sorting of the world.
      for (auto* p : {&*a0, &*a1, &*b1, &*a0, &*b1, &*b0}) out_.ground.push_back({XY(*p), c});
    }
  }

  // Texts outside any canvas stand in the world (floating numbers, the tent's income text).
  void WorldLabels() {
    const View& view = out_.view;
    for (ui::Text* text : engine_.FindObjectsOfType<ui::Text>()) {
      // Texts on a canvas are left to Interface.
      if (!text->isActiveAndEnabled() || text->canvas()) continue;
      std::string s = text->PlainText();
      Color c = text->FinalColor();
      if (s.empty() || c.a <= 0.01f) continue;
      auto p = view.Project(text->transform().position());
      if (!p) continue;
      float px = text->fontSize() * looks_.worldTextUnitsPerPoint * std::fabs(text->transform().lossyScale().y) *
                 view.PixelsPerUnit(p->z);
      if (px < 4) continue;
      OverlayItem item;
      item.kind = OverlayItem::Kind::Text;
      item.text = std::move(s);
      item.pixelSize = px;
      item.bold = text->bold();
      item.color = c;
      // The box is centred on the projected point and two views wide, so PlaceText has no need to
      // shrink an ordinary text. In a view 800 wide, a 20 pixel text at (300, 200) gets x from
      // -500 to 1100 and y from 180 to 220.
      item.box = {p->x - view.width, p->y - px, 2 * view.width, 2 * px};
      item.object = &text->gameObject();
      out_.overlay.push_back(std::move(item));
    }
  }

  static bool OnScreenSpace(const ui::Graphic& g) {
    ui::Canvas* canvas = g.canvas();
    // The root canvas decides for the canvases nested in it. A graphic without a canvas counts as
    // standing in the world.
    ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root && root->isScreenSpace();
  }

  // The object that handles a press on the object, as the input routes it (null: none, or
  // only drags, as a scroll view takes them).
  static const GameObject* PressTarget(const GameObject& g) {
    GameObject* from = const_cast<GameObject*>(&g);
    // A click handler is looked for first; a press handler counts only when there is none.
    if (GameObject* h = ui::FindHandler<ui::IPointerClickHandler>(from)) return h;
    return ui::FindHandler<ui::IPointerDownHandler>(from);
  }

  // The viewport of the nearest scroll view (or snapping carousel, its own rectangle) whose
  // content holds the object.
  std::optional<Rect> ViewportOf(const GameObject& g, const ui::WorldToScreen& project) {
    // Starts at the parent, so a scroll view's own object isn't taken as part of its own content.
    for (const GameObject* p = g.parent(); p; p = p->parent()) {
      const ui::RectTransform* contentRect = nullptr;
      const ui::RectTransform* view = nullptr;
      if (auto* scroll = p->GetComponent<ui::ScrollRect>(); scroll && scroll->enabled()) {
        contentRect = scroll->content();
        view = scroll->viewport();
      } else if (auto* snap = p->GetComponent<ui::ScrollSnap>(); snap && snap->enabled()) {
        contentRect = snap->content();
        view = p->GetComponent<ui::RectTransform>();
      }
      if (!contentRect || !view) continue;
      const GameObject& content = contentRect->gameObject();
      bool inside = false;
      // Being below the scroll view isn't enough: only the content object and what hangs under it
      // count. For something beside the content, such as a scroll bar, the search goes on to an
      // outer scroll view.
      for (const GameObject* q = &g; q && q != p; q = q->parent())
        if (q == &content) inside = true;
      if (!inside) continue;
      auto quad = ui::ScreenCorners(*view, project);
      // A viewport whose corners can't be projected is passed over, and the search goes on
      // outward.
      if (quad) return Bounds(*quad);
    }
    return std::nullopt;
  }

  // Intersects the rectangles of the enabled masks on the object itself and on its ancestors. An
  // empty result means that no mask applies.
  std::optional<Rect> ClipOf(const GameObject& g, const ui::WorldToScreen& project) {
    std::optional<Rect> clip;
    for (const GameObject* p = &g; p; p = p->parent()) {
      auto* mask = p->GetComponent<ui::RectMask2D>();
      if (!mask || !mask->enabled()) continue;
      auto* rect = p->GetComponent<ui::RectTransform>();
      if (!rect) continue;
      auto quad = ui::ScreenCorners(*rect, project);
      if (!quad) continue;
      Rect r = Bounds(*quad);
      if (clip) {
        float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
        // Masks that don't meet leave a rectangle of size zero, which is not the same as no clip:
        // x from 0 to 10 and from 20 to 30 give x0 = 20, x1 = 10 and a width of 0.
        clip = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
      } else {
        clip = r;
      }
    }
    return clip;
  }

  // The upright box around the corners; for a turned rectangle it is larger than the rectangle
  // itself.
  static Rect Bounds(const std::array<Vector2, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& p : q) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  static void Quad(OverlayItem& item, const std::array<Vector2, 4>& q, Color c) {
    // Lower left, upper left, upper right, lower right.
    for (int i : {0, 1, 2, 0, 2, 3}) item.vertices.push_back({q[i], c});
  }

  // The part of an image that a fill shows.
  static void Filled(OverlayItem& item, const ui::Image& image, std::array<Vector2, 4> q, Color c) {
    float f = image.fillAmount();
    // The item is left without vertices, and Interface then doesn't add it.
    if (f <= 0) return;
    switch (image.fillMethod()) {
      case ui::FillMethod::Horizontal:
        // Origin 1 fills from the right, any other from the left. With x from 0 to 100 and a fill
        // of 0.25, the first shows 75 to 100 and the second 0 to 25.
        if (image.fillOrigin() == 1) {
          q[0] = Vector2::LerpUnclamped(q[3], q[0], f);
          q[1] = Vector2::LerpUnclamped(q[2], q[1], f);
        } else {
          q[3] = Vector2::LerpUnclamped(q[0], q[3], f);
          q[2] = Vector2::LerpUnclamped(q[1], q[2], f);
        }
        Quad(item, q, c);
        return;
      case ui::FillMethod::Vertical:
        // The same upward: origin 1 fills from the top, any other from the bottom.
        if (image.fillOrigin() == 1) {
          q[0] = Vector2::LerpUnclamped(q[1], q[0], f);
          q[3] = Vector2::LerpUnclamped(q[2], q[3], f);
        } else {
          q[1] = Vector2::LerpUnclamped(q[0], q[1], f);
          q[2] = Vector2::LerpUnclamped(q[3], q[2], f);
        }
        Quad(item, q, c);
        return;
      default: break;
    }
    if (f >= 1) {
      Quad(item, q, c);
      return;
    }
    // Radial: a pie over the rectangle, from the bottom (origin 0), right, top or left.
    Vector2 centre = (q[0] + q[2]) * 0.5f;
    // Half the rectangle's own sides serve as axes, so the pie turns with a rotated image.
    Vector2 ax = (q[3] - q[0]) * 0.5f, ay = (q[1] - q[0]) * 0.5f;
    float start = -kPi / 2 + static_cast<float>(image.fillOrigin()) * kPi / 2;
    // Angles grow anticlockwise, so a clockwise fill sweeps backwards. Origin 2, clockwise, at
    // 0.25 goes from 90 degrees down to 0, the upper right quarter, in 8 slices.
    float sweep = 2 * kPi * f * (image.fillClockwise() ? -1.f : 1.f);
    const int n = std::max(2, static_cast<int>(32 * f));
    auto at = [&](float a) {
      float cx = std::cos(a), cy = std::sin(a);
      // Dividing by the larger part pushes the point from the circle to the rectangle's edge: at
      // 45 degrees both parts are about 0.71 and become (1, 1), the corner.
      float m = std::max(std::fabs(cx), std::fabs(cy));  // out to the rectangle's edge
      return centre + ax * (cx / m) + ay * (cy / m);
    };
    for (int i = 0; i < n; ++i) {
      float a0 = start + sweep * static_cast<float>(i) / n, a1 = start + sweep * static_cast<float>(i + 1) / n;
      item.vertices.push_back({centre, c});
      item.vertices.push_back({at(a0), c});
      item.vertices.push_back({at(a1), c});
    }
  }

  void Interface() {
    const ui::WorldToScreen& project = ui::Input::Of(engine_).worldToScreen;
    for (ui::Graphic* g : ui::GraphicsInDrawOrder(engine_)) {
      const ui::RectTransform* rect = g->rectTransformIfAny();
      if (!rect) continue;
      auto quad = ui::ScreenCorners(*rect, project);
      if (!quad) continue;
      Color c = g->FinalColor();
      OverlayItem item;
      const GameObject& object = g->gameObject();
      item.clip = ClipOf(object, project);
      item.object = &object;
      item.screenSpace = OnScreenSpace(*g);
      if (g->raycastTarget() && ui::GroupsAllowRaycasts(object)) {
        // Set even if PressTarget then finds no handler, so a null `press` doesn't mean that the
        // item lets presses through.
        item.takesPresses = true;
        item.press = PressTarget(object);
      }
      item.viewport = ViewportOf(object, project);
      if (auto* text = dynamic_cast<ui::Text*>(g)) {
        std::string s = text->PlainText();
        if (s.empty() || c.a <= 0.01f) continue;
        Rect box = Bounds(*quad);
        // Font points are in the canvas's units; the rectangle's height says how they scale.
        float unitsToPixels = rect->size().y > 0 ? box.height / rect->size().y : 1;
        // The backdrop is an item of its own, added ahead of the text so that it is drawn behind
        // it. Press details go on the text's item alone.
        if (Color plate = text->backdrop(); plate.a > 0.004f) {
          OverlayItem back;
          back.clip = item.clip;
          back.object = item.object;
          back.screenSpace = item.screenSpace;
          back.viewport = item.viewport;
          plate.a *= c.a;  // fades with its words
          Quad(back, *quad, plate);
          out_.overlay.push_back(std::move(back));
        }
        item.kind = OverlayItem::Kind::Text;
        item.text = std::move(s);
        // A rectangle 50 units high that covers 100 pixels turns a 24 point font into 48 pixels.
        item.pixelSize = text->fontSize() * unitsToPixels;
        item.bold = text->bold();
        item.color = c;
        item.box = box;
        item.alignment = text->alignment();
        out_.overlay.push_back(std::move(item));
        continue;
      }
      std::string label;
      // Multiplies the look's colour into the graphic's and keeps its label for later. Without a
      // look both stay as they are.
      auto takeLook = [&](const SpriteLook* look) {
        if (!look) return;
        c = {c.r * look->color.r, c.g * look->color.g, c.b * look->color.b, c.a * look->color.a};
        label = look->label;
      };
      auto named = [&](const std::string& name) -> const SpriteLook* {
        if (name.empty()) return nullptr;
        const SpriteLook* look = looks_.Sprite(name);
        // The name is noted even when no look is found; hasLook tells the two cases apart. An
        // empty name returns before this and sets neither.
        item.sprite = name;
        item.hasLook = look != nullptr;
        return look;
      };
      if (auto* image = dynamic_cast<ui::Image*>(g)) {
        const SpriteLook* look = named(image->sprite());
        if (look && look->hole) {
          // A window draws nothing itself. It notes its place, its parent and how many items are
          // already in the overlay, so that CutHoles touches just those under it.
          holes_.push_back({Bounds(*quad), object.parent(), out_.overlay.size()});
          continue;
        }
        takeLook(look);
        // Leaving here drops the label too, along with the item's press target.
        if (c.a <= 0.004f) continue;
        if (image->type() == ui::ImageType::Filled) Filled(item, *image, *quad, c);
        else Quad(item, *quad, c);
      } else if (auto* raw = dynamic_cast<ui::RawImage*>(g)) {
        // A raw image's texture takes the look of the sprite of that name.
        takeLook(named(raw->texture()));
        if (c.a <= 0.004f) continue;
        Quad(item, *quad, c);
      } else {
        if (c.a <= 0.004f) continue;
        Quad(item, *quad, c);
      }
      // Copied, not moved, because the label below still reads the item's clip, object and
      // viewport.
      if (!item.vertices.empty()) out_.overlay.push_back(item);
      if (!label.empty()) {
        OverlayItem l;
        l.kind = OverlayItem::Kind::Text;
        l.text = label;
        l.box = Bounds(*quad);
        // Short words: a bold capital is about an em wide, so a longer word gets smaller to
        // stay inside the picture.
        std::size_t letters = 0;
        // Counts characters, not bytes: in UTF-8 the bytes that continue a character start with
        // the bits 10, so a two-byte accented letter counts once.
        for (unsigned char ch : label)
          if ((ch & 0xC0) != 0x80) ++letters;
        // In a box of 100 by 40, four letters get 18 pixels, limited by the height, and eight get
        // about 11.8, limited by the width.
        l.pixelSize = std::min(l.box.height * 0.45f, l.box.width * 0.9f / (0.95f * static_cast<float>(letters)));
        l.bold = true;
        // Dark or white letters, whichever stands out more from the picture.
        const Color dark{0.08f, 0.08f, 0.1f, c.a}, light{1, 1, 1, c.a};
        // The contrast is taken against the picture's colour at full strength; its alpha only
        // fades the letters.
        const Color opaque{c.r, c.g, c.b, 1};
        l.color = ContrastRatio(dark, opaque) > ContrastRatio(light, opaque) ? dark : light;
        l.clip = item.clip;
        l.object = item.object;
        l.screenSpace = item.screenSpace;
        // Marks words that come from the look book, not from a text of the interface.
        l.lookLabel = true;
        l.viewport = item.viewport;
        out_.overlay.push_back(std::move(l));
      }
    }
  }

  // Cuts each spotlight's window out of the upright one-colour boxes drawn before it under the
  // same parent: a box becomes up to four around the window.
  void CutHoles() {
    for (const Hole& hole : holes_) {
      // Items from `before` on were drawn over the window and stay whole.
      for (std::size_t i = 0; i < hole.before && i < out_.overlay.size(); ++i) {
        OverlayItem& item = out_.overlay[i];
        if (item.kind != OverlayItem::Kind::Triangles || !item.object || item.object->parent() != hole.parent ||
            item.vertices.size() != 6)
          continue;
        const Rect r = BoundsOf(item.vertices);
        const Rect& h = hole.rect;
        const float x0 = std::max(r.x, h.x), x1 = std::min(r.x + r.width, h.x + h.width);
        const float y0 = std::max(r.y, h.y), y1 = std::min(r.y + r.height, h.y + h.height);
        // A window that only touches the box's edge, or misses it, leaves the box as it was.
        if (x1 <= x0 || y1 <= y0) continue;
        const Color c = item.vertices[0].color;
        std::vector<Vertex> vs;
        auto box = [&](float ax, float ay, float bx, float by) {
          // A strip of no width or height adds nothing, so a window at the box's edge gives fewer
          // than four pieces.
          if (bx <= ax || by <= ay) return;
          const Vector2 q[4] = {{ax, ay}, {ax, by}, {bx, by}, {bx, ay}};
          for (int k : {0, 1, 2, 0, 2, 3}) vs.push_back({q[k], c});
        };
        // The upper and lower strips take the full width, the side ones only the window's height,
        // so no pieces overlap and a see-through colour isn't laid down twice. A box from 0 to 100
        // with a window at x 30 to 60, y 40 to 70 leaves y 70 to 100, y 0 to 40, and between them
        // x 0 to 30 and x 60 to 100.
        box(r.x, y1, r.x + r.width, r.y + r.height);  // above the window
        box(r.x, r.y, r.x + r.width, y0);             // below
        box(r.x, y0, x0, y1);                         // left
        box(x1, y0, r.x + r.width, y1);               // right
        // Replaced in place, so the item keeps its position in the draw order, its clip and its
        // press target.
        item.vertices = std::move(vs);
      }
    }
    // A window that covers a whole box leaves it without vertices. Such items go only after the
    // last window is cut, since `before` counts positions in the full overlay.
    std::erase_if(out_.overlay, [](const OverlayItem& item) {
      return item.kind == OverlayItem::Kind::Triangles && item.vertices.empty();
    });
  }

  // Needs at least one vertex, as it starts from the first; CutHoles has checked for six.
  static Rect BoundsOf(const std::vector<Vertex>& vs) {
    float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
    for (const Vertex& v : vs) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  struct Hole {
    Rect rect;
    const GameObject* parent;
    std::size_t before;  // the overlay's items drawn before it
  };

  Engine& engine_;
  const LookBook& looks_;
  DrawList& out_;
  std::vector<WorldTriangle> tris_;
  std::vector<Hole> holes_;
};

}  // namespace

// Earlier contents of `out` are cleared, so one list can serve frame after frame. The call also
// changes the engine, by setting the input's world-to-screen function.
void BuildDrawList(Engine& engine, const LookBook& looks, DrawList& out) { Builder(engine, looks, out).Run(); }

// Shrinks a text that is too wide, in proportion, and never enlarges one: 200 by 40 in a box 100
// wide becomes 100 by 20. The height isn't limited, and a box without width causes no shrinking.
Rect PlaceText(const OverlayItem& item, Vector2 natural) {
  float w = natural.x, h = natural.y;
  if (item.box.width > 0 && w > item.box.width) {
    const float s = item.box.width / w;
    w *= s;
    h *= s;
  }
  // Relies on the alignment's values running row by row, three to a row: 5 gives column 2 and row
  // 1, the right side at middle height.
  const int a = static_cast<int>(item.alignment);
  const int column = a % 3, row = a / 3;  // left, centre, right; top, middle, bottom
  const Rect& b = item.box;
  float x = column == 0 ? b.x : column == 1 ? b.x + (b.width - w) / 2 : b.x + b.width - w;
  // y grows upward, so the top row is the one that adds the box's height.
  float y = row == 0 ? b.y + b.height - h : row == 1 ? b.y + (b.height - h) / 2 : b.y;
  return {x, y, w, h};
}

}  // namespace engine::render
