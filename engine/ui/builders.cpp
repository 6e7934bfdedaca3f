/*
 * Builds interface objects in layers: Place and Stretch set the rectangle, Rect and Fill create a
 * child and lay it out, and the picture, label and button helpers add components on top. The
 * references returned are to parts of the object, so callers can go on adjusting them.
 */
#include "engine/ui/builders.h"

namespace engine::ui::build {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform& Place(GameObject& g, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform& r = engine::ui::EnsureRectTransform(g);
  // Both anchors at one point make the size delta the actual size, whatever the parent measures.
  // With anchor {0.5, 1} and pos {0, -100}, the pivot sits 100 below the middle of the parent's
  // top edge.
  r.SetAnchors(anchor, anchor);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
  return r;
}

RectTransform& Stretch(GameObject& g) {
  RectTransform& r = engine::ui::EnsureRectTransform(g);
  // With the anchors on opposite corners the size delta is added to the parent's size, so zero
  // means an exact fit that follows the parent.
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
  r.SetAnchoredPosition({0, 0});
  return r;
}

GameObject& Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                 Vector2 pivot) {
  GameObject& g = engine::ui::CreateUIObject(parent, name);
  engine::ui::EnsureRectTransform(g).SetPivot(pivot);
  Place(g, anchor, pos, size);
  return g;
}

GameObject& Fill(GameObject& parent, const std::string& name) {
  GameObject& g = engine::ui::CreateUIObject(parent, name);
  Stretch(g);
  return g;
}

engine::ui::Image& Picture(GameObject& g, const std::string& sprite, engine::Color color, Presses presses) {
  auto* image = g.AddComponent<engine::ui::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  image->SetRaycastTarget(presses == Presses::Take);
  return *image;
}

engine::ui::Image& Picture(GameObject& g, const std::string& sprite, Presses presses) {
  return Picture(g, sprite, engine::Color::white(), presses);
}

engine::ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                        Vector2 pos, Vector2 size, float fontSize) {
  GameObject& g = Rect(parent, name, anchor, pos, size);
  auto* label = g.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetRaycastTarget(false);
  return *label;
}

engine::ui::Button& MakeButton(GameObject& g, const std::string& sprite) {
  // The default Presses::Take matters here: the picture is what catches the pointer for the
  // button.
  Picture(g, sprite);
  return *g.AddComponent<engine::ui::Button>();
}

engine::ui::Button& TextButton(GameObject& parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& g = Rect(parent, name, anchor, pos, size);
  engine::ui::Button& b = MakeButton(g, sprite);
  // The caption covers the whole button, which works because Label turns its raycast target off.
  Label(g, "Text", caption, {0.5f, 0.5f}, {0, 0}, size);
  return b;
}

}  // namespace engine::ui::build
