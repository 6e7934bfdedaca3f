#pragma once
// Buys a fellow guardian: pays the price from the level's coins and sets the patrol to Adding.
// Clickable while the coins cover the price, the patrol has room and it is Running.
#include "battle_ui/incremental_button_base.h"
#include "engine/core/game_object.h"

namespace battle {
class PatrolManager;
}

namespace battle_ui {

class AddButton : public IncrementalButtonBase {
 public:
  static constexpr const char* kPunchId = "addpunch";

  engine::Ref<engine::ui::Text> capacityText;     // fellows "/" room
  engine::Ref<engine::GameObject> capObject;      // shown while fellows can be added
  engine::Ref<engine::GameObject> maxObject;      // shown once the patrol is full

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ClickFunc() override;
  void EnableOverlay() override;
  void DisableOverlay() override;
  void ButtonState() override;

  // "fellows/room" with the hero left out, or the full marker.
  void SetCapacityText();

 private:
  battle::PatrolManager* Patrol();
  engine::Ref<battle::PatrolManager> _patrolManager;
  engine::Ref<battle::PatrolManager> subscribed_;
  engine::EventToken addingToken_ = 0, runningToken_ = 0;
};

}  // namespace battle_ui
