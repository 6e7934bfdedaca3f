/*
 * Forwards a button click to the level's patrol movement through a static reference set in Awake,
 * which the captureless listener can reach.
 */
#include "battle_ui/tap_screen.h"

#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"

namespace battle_ui {

void TapScreen::Awake() {
  // The reference is static and outlives the component, so clearing it first keeps nothing from an
  // earlier level when no patrol manager exists.
  patrolMovement_.Reset();
  if (battle::PatrolManager* patrol = battle::PatrolManager::Instance())
    patrolMovement_ = patrol->patrolMovement;
  SetCanTap(true);
}

void TapScreen::OnEnable() {
  if (tapButton) tapListener_ = tapButton->onClick.AddListener([] { Tap(); });
}

void TapScreen::OnDisable() {
  if (tapButton) tapButton->onClick.RemoveListener(tapListener_);
  tapListener_ = 0;
}

void TapScreen::Tap() {
  if (!CanTap()) return;
  if (battle::PatrolMovement* movement = patrolMovement_.Get()) movement->Tap();
}

}  // namespace battle_ui
