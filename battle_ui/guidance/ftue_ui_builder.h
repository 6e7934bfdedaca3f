#pragma once
// The tutorial overlays under `FtueUI`, all hidden: a held-pointer hand for the joystick and
// drag gestures, and a hand that walks a drag and drop between two spots.
namespace engine {
class GameObject;
}

namespace battle_ui {

class FtueUI;

FtueUI& BuildFtueUI(engine::GameObject& canvas);

}  // namespace battle_ui
