#pragma once
// Small builders for interface objects on the 1080 x 1920 reference canvas, shared by the
// menu's, the level screen's, the chests' and the guidance's builders.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui::build {

// Whether a picture catches the pointer, or lets presses through to what lies under it (a
// chest's look over its button, a guidance hand over the control it points at).
enum class Presses { Take, PassThrough };

// Lays out an object that already exists: `anchor` is where in the parent it hangs (0..1
// each way), `pos` the pivot's offset from there, `size` its size.
engine::ui::RectTransform& Place(engine::GameObject& g, engine::Vector2 anchor, engine::Vector2 pos,
                                 engine::Vector2 size);
// Lays out an object that already exists over the whole of its parent.
engine::ui::RectTransform& Stretch(engine::GameObject& g);

// A child rectangle, laid out as Place does, turning about `pivot` (a fraction of its size).
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f});
// A rectangle that fills its parent.
engine::GameObject& Fill(engine::GameObject& parent, const std::string& name);
engine::ui::Image& Picture(engine::GameObject& g, const std::string& sprite,
                           engine::Color color = engine::Color::white(), Presses presses = Presses::Take);
engine::ui::Image& Picture(engine::GameObject& g, const std::string& sprite, Presses presses);
// A label that never takes presses from the button it sits on.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, float fontSize = 48);
engine::ui::Button& MakeButton(engine::GameObject& g, const std::string& sprite);
// A button object with its picture and a centred caption.
engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, engine::Vector2 anchor, engine::Vector2 pos,
                               engine::Vector2 size);

}  // namespace engine::ui::build
