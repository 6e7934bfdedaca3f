#pragma once
// Three tutorial overlays, switched on and off by name. The menu's interface hub hands it out.
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace engine {
class GameObject;
}

namespace battle_ui {

class FtueUI : public framework::Singleton<FtueUI> {
 public:
  static constexpr const char* kJoystick = "JoystickFtue";
  static constexpr const char* kPathDragDrop = "PathDragDropFtue";
  static constexpr const char* kDrag = "DragFtue";

  void Awake() override;

  void JoystickFtue(bool active);
  void DragDropFtue(bool active);
  void DragFtue(bool active);

 private:
  static void Show(engine::Ref<engine::GameObject>& overlay, const char* name, bool active);

  engine::Ref<engine::GameObject> joystickFtue_, pathDragDropFtue_, dragFtue_;
};

}  // namespace battle_ui
