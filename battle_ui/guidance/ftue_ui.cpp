/*
 * Finds three tutorial overlays by name on waking and switches each through one shared helper,
 * which logs a warning when the overlay is not there.
 */
#include "battle_ui/guidance/ftue_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace battle_ui {

// The names are looked up this once, so an overlay added later stays unknown.
void FtueUI::Awake() {
  joystickFtue_ = gameObject().Find(kJoystick);
  pathDragDropFtue_ = gameObject().Find(kPathDragDrop);
  dragFtue_ = gameObject().Find(kDrag);
}

void FtueUI::Show(engine::Ref<engine::GameObject>& overlay, const char* name, bool active) {
  if (engine::GameObject* o = overlay.Get()) {
    o->SetActive(active);
    return;
  }
  engine::log::Warning(std::string("FtueUI: no overlay named ") + name);
}

void FtueUI::JoystickFtue(bool active) { Show(joystickFtue_, kJoystick, active); }
void FtueUI::DragDropFtue(bool active) { Show(pathDragDropFtue_, kPathDragDrop, active); }
void FtueUI::DragFtue(bool active) { Show(dragFtue_, kDrag, active); }

}  // namespace battle_ui
