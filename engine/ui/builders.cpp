#include "engine/ui/builders.h"

#include "engine/ui/rect_transform.h"

namespace engine::ui::build {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

GameObject& Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& g = engine::ui::CreateUIObject(parent, name);
  RectTransform& r = *g.GetComponent<RectTransform>();
  r.SetAnchors(anchor, anchor);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
  return g;
}

GameObject& Fill(GameObject& parent, const std::string& name) {
  GameObject& g = engine::ui::CreateUIObject(parent, name);
  RectTransform& r = *g.GetComponent<RectTransform>();
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
  r.SetAnchoredPosition({0, 0});
  return g;
}

engine::ui::Image& Picture(GameObject& g, const std::string& sprite, engine::Color color) {
  auto* image = g.AddComponent<engine::ui::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return *image;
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
  Picture(g, sprite);
  return *g.AddComponent<engine::ui::Button>();
}

engine::ui::Button& TextButton(GameObject& parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& g = Rect(parent, name, anchor, pos, size);
  engine::ui::Button& b = MakeButton(g, sprite);
  Label(g, "Text", caption, {0.5f, 0.5f}, {0, 0}, size);
  return b;
}

}  // namespace engine::ui::build
