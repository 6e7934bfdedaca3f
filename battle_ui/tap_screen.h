#pragma once
// The full-screen tap area of a level: a tap speeds the patrol up and reverses it, while no
// popup blocks taps (CanTap: popups clear it when they show, and set it when they hide).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace battle {
class PatrolMovement;
}

namespace battle_ui {

class TapScreen : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> tapButton;

  // One switch for the whole run; the last writer wins.
  static bool CanTap() { return canTap_; }
  static void SetCanTap(bool value) { canTap_ = value; }
  // One tap of the player: the patrol's tap while CanTap.
  static void Tap();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline bool canTap_ = true;
  static inline engine::Ref<battle::PatrolMovement> patrolMovement_;
  engine::ui::ListenerId tapListener_ = 0;
};

}  // namespace battle_ui
