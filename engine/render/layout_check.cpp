#include "engine/render/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

namespace engine::render {

namespace {

float Right(const Rect& r) { return r.x + r.width; }
float Top(const Rect& r) { return r.y + r.height; }

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(Right(a), Right(b)), y1 = std::min(Top(a), Top(b));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// `outer` holds `inner` to within `slack` pixels on every side.
bool Holds(const Rect& outer, const Rect& inner, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && Right(inner) <= Right(outer) + slack &&
         Top(inner) <= Top(outer) + slack;
}

Rect BoundsOf(const std::vector<Vertex>& vs) {
  float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
  for (const Vertex& v : vs) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
  float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Whether any triangle of the list covers the point, and the colour of the first that does.
const Vertex* Covering(const std::vector<Vertex>& vs, Vector2 p) {
  for (std::size_t i = 0; i + 2 < vs.size(); i += 3)
    if (InTriangle(p, vs[i].position, vs[i + 1].position, vs[i + 2].position)) return &vs[i];
  return nullptr;
}

Color Over(Color under, Color top) {
  const float a = std::clamp(top.a, 0.f, 1.f);
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a, 1};
}

float Channel(float c) {
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// "Canvas/Popup/Button": the object and up to three parents.
std::string PathOf(const GameObject* g) {
  if (!g) return "(world)";
  std::string path = g->name();
  int up = 0;
  for (const GameObject* p = g->parent(); p && up < 3; p = p->parent(), ++up) path = p->name() + "/" + path;
  return path;
}

std::string Figure(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

std::string Describe(Color c) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
  return buf;
}

std::string RectText(const Rect& r) {
  return Figure(r.x) + "," + Figure(r.y) + " " + Figure(r.width) + "x" + Figure(r.height);
}

class Checker {
 public:
  Checker(const DrawList& list, const LayoutRules& rules) : list_(list), rules_(rules) {
    window_ = {0, 0, rules.width, rules.height};
    if (!rules_.measure)
      rules_.measure = [](const std::string& text, float px, bool bold) {
        std::size_t widest = 0, lines = 0;
        for (std::size_t from = 0;; ++lines) {
          const std::size_t end = text.find('\n', from);
          widest = std::max(widest, Characters(text.substr(from, end == std::string::npos ? end : end - from)));
          if (end == std::string::npos) break;
          from = end + 1;
        }
        return Vector2{static_cast<float>(widest) * px * (bold ? 0.65f : 0.6f), px * 1.17f * static_cast<float>(lines + 1)};
      };
  }

  std::vector<LayoutFinding> Run() {
    Shapes();
    // What lies under a popup's dimming backdrop is not what the player is reading or pressing.
    for (std::size_t i = 0; i < list_.overlay.size(); ++i) {
      const OverlayItem& item = list_.overlay[i];
      if (shown_[i] && item.screenSpace && item.kind == OverlayItem::Kind::Triangles &&
          item.vertices.front().color.a >= kDimming && Holds(visible_[i], window_, rules_.slack))
        firstChecked_ = i + 1;
    }
    for (std::size_t i = firstChecked_; i < list_.overlay.size(); ++i) {
      const OverlayItem& item = list_.overlay[i];
      if (!item.screenSpace || !shown_[i]) continue;
      if (item.kind == OverlayItem::Kind::Text) Text(i);
      else Picture(i);
      Edges(i);
    }
    Presses();
    return std::move(found_);
  }

 private:
  // What each item covers once its clip is applied (nothing: not shown).
  void Shapes() {
    const std::size_t n = list_.overlay.size();
    visible_.assign(n, Rect{});
    shown_.assign(n, false);
    natural_.assign(n, Vector2{});
    for (std::size_t i = 0; i < n; ++i) {
      const OverlayItem& item = list_.overlay[i];
      Rect r;
      if (item.kind == OverlayItem::Kind::Text) {
        if (item.pixelSize < 1) continue;
        natural_[i] = rules_.measure(item.text, item.pixelSize, item.bold);
        r = PlaceText(item, natural_[i]);
      } else {
        if (item.vertices.size() < 3) continue;
        r = BoundsOf(item.vertices);
      }
      if (item.clip) {
        auto in = Intersect(r, *item.clip);
        if (!in) continue;
        r = *in;
      }
      if (r.width <= 0 || r.height <= 0) continue;
      if (!Intersect(r, window_)) continue;  // parked beyond an edge until it slides in: unseen
      visible_[i] = r;
      shown_[i] = true;
    }
  }

  void Add(LayoutProblem p, std::string what, Rect where) { found_.push_back({p, std::move(what), where}); }

  void Picture(std::size_t i) {
    const OverlayItem& item = list_.overlay[i];
    if (item.sprite.empty() || item.hasLook || !noLook_.insert(item.sprite).second) return;
    Add(LayoutProblem::NoLook, "'" + item.sprite + "' on " + PathOf(item.object) + " has no look", visible_[i]);
  }

  void Text(std::size_t i) {
    const OverlayItem& item = list_.overlay[i];
    const std::string name = "'" + item.text + "' (" + PathOf(item.object) + ")";
    const Vector2 natural = natural_[i];
    const float s = rules_.slack;
    // A text's line carries room above and below its letters: only most of it must fit.
    if (natural.x > item.box.width + s || natural.y * 0.75f > item.box.height + s)
      Add(LayoutProblem::TextTooBig,
          name + " needs " + Figure(natural.x) + "x" + Figure(natural.y) + " at " + Figure(item.pixelSize) +
              " px; its rectangle is " + Figure(item.box.width) + "x" + Figure(item.box.height),
          item.box);

    const Rect drawn = visible_[i];
    const Rect letters = Letters(drawn);
    for (std::size_t k = firstChecked_; k < i; ++k) {
      const OverlayItem& other = list_.overlay[k];
      if (!shown_[k] || !other.screenSpace || other.kind != OverlayItem::Kind::Text) continue;
      if (auto in = Intersect(letters, Letters(visible_[k])); in && in->width > s && in->height > s && !Hidden(k, i, *in)) {
        Add(LayoutProblem::TextOverText, name + " over '" + other.text + "' (" + PathOf(other.object) + ")", *in);
        return;  // the letters are unreadable: their contrast says nothing more
      }
    }

    // Something all but opaque drawn later over part of the letters. Words hidden whole (a page
    // under its popup's panel) are not read at all, and a picture's own label goes under what
    // covers the picture with it (a stack of tickets).
    auto hides = [&](std::size_t m) {
      const OverlayItem& over = list_.overlay[m];
      return shown_[m] && over.screenSpace && over.kind == OverlayItem::Kind::Triangles &&
             over.vertices.front().color.a >= kOpaque;
    };
    bool unseen = item.lookLabel;
    for (std::size_t m = i + 1; m < list_.overlay.size() && !unseen; ++m)
      unseen = hides(m) && Holds(visible_[m], letters, 0);
    for (std::size_t m = i + 1; m < list_.overlay.size() && !unseen; ++m) {
      if (!hides(m)) continue;
      if (auto in = Intersect(letters, visible_[m]); in && in->width > s && in->height > s) {
        Add(LayoutProblem::TextCovered, name + " under " + PathOf(list_.overlay[m].object), *in);
        break;
      }
    }

    // The worst contrast over a grid of points across the letters.
    float worst = 1e9f;
    Color worstUnder, worstText;
    constexpr int kColumns = 7, kRows = 3;
    for (int cx = 0; cx < kColumns; ++cx)
      for (int cy = 0; cy < kRows; ++cy) {
        Vector2 p{letters.x + letters.width * (static_cast<float>(cx) + 0.5f) / kColumns,
                  letters.y + letters.height * (static_cast<float>(cy) + 0.5f) / kRows};
        Color under = Under(i, p);
        Color text = Over(under, item.color);
        float ratio = ContrastRatio(text, under);
        if (ratio < worst) {
          worst = ratio;
          worstUnder = under;
          worstText = text;
        }
      }
    if (worst < rules_.minContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof ratio, "%.2f", worst);
      Add(LayoutProblem::LowContrast,
          name + " " + Describe(worstText) + " on " + Describe(worstUnder) + ": contrast " + ratio + ":1", drawn);
    }
  }

  // Whether something all but opaque, drawn after item `k` and before item `i`, covers `area`.
  bool Hidden(std::size_t k, std::size_t i, const Rect& area) const {
    for (std::size_t m = k + 1; m < i; ++m) {
      const OverlayItem& item = list_.overlay[m];
      if (shown_[m] && item.kind == OverlayItem::Kind::Triangles && item.vertices.front().color.a >= kOpaque &&
          Holds(visible_[m], area, 0))
        return true;
    }
    return false;
  }

  // The band of a text's line where its letters are (the line's room above and below left out).
  static Rect Letters(const Rect& line) {
    return {line.x, line.y + line.height * 0.2f, line.width, line.height * 0.6f};
  }

  // The colour under a point as the items drawn before item `i` leave it.
  Color Under(std::size_t i, Vector2 p) const {
    Color c = list_.background;
    c.a = 1;
    if (const Vertex* v = Covering(list_.ground, p)) c = Over(c, v->color);
    for (std::size_t t = 0; t + 2 < list_.world.size(); t += 3) {
      const Vertex* v = &list_.world[t];
      if (InTriangle(p, v[0].position, v[1].position, v[2].position)) c = Over(c, v[0].color);
    }
    for (std::size_t k = 0; k < i; ++k) {
      const OverlayItem& item = list_.overlay[k];
      if (!shown_[k] || item.kind != OverlayItem::Kind::Triangles || !visible_[k].Contains(p)) continue;
      if (const Vertex* v = Covering(item.vertices, p)) c = Over(c, v->color);
    }
    return c;
  }

  void Edges(std::size_t i) {
    const OverlayItem& item = list_.overlay[i];
    const Rect& r = visible_[i];
    const float s = rules_.slack;
    auto label = [&] {
      return item.kind == OverlayItem::Kind::Text ? "'" + item.text + "' (" + PathOf(item.object) + ")"
                                                   : PathOf(item.object);
    };
    // A backdrop may reach past every edge: it covers the whole window.
    if (!Holds(window_, r, s) && !Holds(r, window_, s))
      Add(LayoutProblem::OffScreen, label() + " at " + RectText(r) + " passes the window's edge", r);
    if (item.viewport && !Holds(*item.viewport, r, s))
      Add(LayoutProblem::OutsideViewport,
          label() + " at " + RectText(r) + " is drawn outside its scroll view (" + RectText(*item.viewport) + ")", r);
  }

  // Two controls that overlap in part: where they meet, the one on top takes presses meant for
  // the other. A control wholly on another (a button on a panel) or wholly under one (a screen
  // behind a popup's backdrop) is laid out so on purpose.
  void Presses() {
    const float s = rules_.slack;
    std::vector<std::size_t> takers;
    for (std::size_t i = firstChecked_; i < list_.overlay.size(); ++i) {
      const OverlayItem& item = list_.overlay[i];
      if (shown_[i] && item.screenSpace && item.takesPresses) takers.push_back(i);
    }
    // A control wholly under a later one (a page behind its popup's panel) takes no press at all.
    std::vector<bool> buried(takers.size(), false);
    for (std::size_t a = 0; a < takers.size(); ++a)
      for (std::size_t b = a + 1; b < takers.size() && !buried[a]; ++b)
        if (list_.overlay[takers[a]].press != list_.overlay[takers[b]].press &&
            Holds(visible_[takers[b]], visible_[takers[a]], s))
          buried[a] = true;
    std::set<std::pair<const GameObject*, const GameObject*>> said;
    for (std::size_t a = 0; a < takers.size(); ++a)
      for (std::size_t b = a + 1; b < takers.size(); ++b) {
        if (buried[a] || buried[b]) continue;
        const OverlayItem& under = list_.overlay[takers[a]];
        const OverlayItem& over = list_.overlay[takers[b]];
        if (!under.press && !over.press) continue;  // neither does anything with a press
        if (under.press == over.press) continue;
        const Rect& ru = visible_[takers[a]];
        const Rect& ro = visible_[takers[b]];
        auto in = Intersect(ru, ro);
        if (!in || in->width <= s || in->height <= s) continue;
        if (Holds(ru, ro, s) || Holds(ro, ru, s)) continue;
        const GameObject* first = under.press ? under.press : under.object;
        const GameObject* second = over.press ? over.press : over.object;
        if (!said.insert({first, second}).second) continue;
        Add(LayoutProblem::PressesOverlap,
            PathOf(second) + " takes presses over part of " + PathOf(first) + " (" + RectText(*in) + ")", *in);
      }
  }

  static constexpr float kDimming = 0.4f;  // a backdrop this opaque over the whole window
  static constexpr float kOpaque = 0.85f;  // a picture this opaque hides what it covers

  const DrawList& list_;
  LayoutRules rules_;
  std::size_t firstChecked_ = 0;
  Rect window_;
  std::vector<Rect> visible_;
  std::vector<bool> shown_;
  std::vector<Vector2> natural_;
  std::set<std::string> noLook_;
  std::vector<LayoutFinding> found_;
};

}  // namespace

const char* ToString(LayoutProblem p) {
  switch (p) {
    case LayoutProblem::NoLook: return "no look";
    case LayoutProblem::LowContrast: return "low contrast";
    case LayoutProblem::TextOverText: return "text over text";
    case LayoutProblem::TextCovered: return "text covered";
    case LayoutProblem::TextTooBig: return "text too big";
    case LayoutProblem::PressesOverlap: return "presses overlap";
    case LayoutProblem::OffScreen: return "off screen";
    case LayoutProblem::OutsideViewport: return "outside viewport";
  }
  return "?";
}

std::string Describe(const LayoutFinding& f) { return std::string(ToString(f.problem)) + ": " + f.what; }

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

std::vector<LayoutFinding> CheckLayout(const DrawList& list, const LayoutRules& rules) {
  return Checker(list, rules).Run();
}

}  // namespace engine::render
