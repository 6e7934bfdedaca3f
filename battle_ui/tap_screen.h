#pragma once
// The full-screen tap area of a level: a tap speeds the patrol up and reverses it, while no
// popup blocks taps (CanTap: popups clear it when they show, and set it when they hide).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"
#include "shared_ui/screen_taps.h"

namespace battle {
class PatrolMovement;
}

namespace battle_ui {

class TapScreen : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> tapButton;

  // The popups' switch (shared_ui::ScreenTaps): one for the whole run; the last writer wins.
  static bool CanTap() { return shared_ui::ScreenTaps::CanTap(); }
  static void SetCanTap(bool value) { shared_ui::ScreenTaps::SetCanTap(value); }
  // One tap of the player: the patrol's tap while CanTap.
  static void Tap();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<battle::PatrolMovement> patrolMovement_;
  engine::ui::ListenerId tapListener_ = 0;
};

}  // namespace battle_ui
