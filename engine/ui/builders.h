#pragma once
// Small builders for interface objects on the 1080 x 1920 reference canvas, shared by the
// menu's and the level screen's builders.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui::build {

// A child rectangle: `anchor` is where in the parent it hangs (0..1 each way), `pos` the
// pivot's offset from there, `size` its size.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 pos, engine::Vector2 size);
// A rectangle that fills its parent.
engine::GameObject& Fill(engine::GameObject& parent, const std::string& name);
engine::ui::Image& Picture(engine::GameObject& g, const std::string& sprite,
                           engine::Color color = engine::Color::white());
// A label that never takes presses from the button it sits on.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, float fontSize = 48);
engine::ui::Button& MakeButton(engine::GameObject& g, const std::string& sprite);
// A button object with its picture and a centred caption.
engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                               const std::string& caption, engine::Vector2 anchor, engine::Vector2 pos,
                               engine::Vector2 size);

}  // namespace engine::ui::build
