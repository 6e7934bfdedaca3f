/*
 * Treats a revive request as a loss: the camp is collapsed first, then the level is failed.
 * CollapseMap can also be called alone, and a manager or camp that does not exist is skipped.
 */
#include "battle_ui/no_revive_offer.h"

#include "battle/dolly_manager.h"
#include "battle_ui/environment_objects.h"
#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/log.h"

namespace battle_ui {

void NoReviveOffer::InitReviving() {
  engine::log::Info("no revive offer in this build: the revive counts as declined");
  CollapseMap();
  if (InGameUIManager* manager = InGameUIManager::Instance()) manager->FailGame();
}

void NoReviveOffer::CollapseMap() {
  if (battle::DollyManager* dolly = battle::DollyManager::Instance()) dolly->KillGuardians();
  if (EnvironmentObjects* camp = EnvironmentObjects::Instance()) camp->CollapseEnvironment();
}

}  // namespace battle_ui
