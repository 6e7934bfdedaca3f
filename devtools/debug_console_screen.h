#pragma once
// The debug console on screen: a small "DEBUG" button (and the console key of the window)
// opens a full-screen list of the engine's debug console options by category: a button per
// action, a value with -1, -0.1, +0.1 and +1 per number, an on/off button per switch. It
// stands on a kept canvas above every scene, and exists only with the developer switch.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {
class Text;
}

namespace devtools {

class DebugConsoleScreen : public engine::Component {
 public:
  static constexpr const char* kOpenButtonName = "DebugConsoleButton";
  static constexpr const char* kCloseButtonName = "DebugConsoleClose";
  static constexpr float kRowHeight = 100;

  engine::Ref<engine::GameObject> panel;    // the list, shown while the console is open
  engine::Ref<engine::GameObject> content;  // the rows go here

  // Opens or closes the console (the engine's registry keeps the state).
  static void Toggle(engine::Engine& engine);
  // The row of an option, by its display name (null while closed or when none).
  engine::GameObject* RowOf(const std::string& displayName) const;

  void Awake() override;
  void Update() override;

 private:
  void Rebuild();
  void RefreshValues();
  std::string signature_;  // the options the rows were built for
};

// The kept canvas with the button and the hidden list; nothing with the switch off.
DebugConsoleScreen* BuildDebugConsoleScreen(engine::Scene& scene);

}  // namespace devtools
