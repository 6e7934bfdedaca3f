/*
 * Shows the ticket count on a badge, refreshed at Start and on OnTicketValueChange while the
 * component is enabled.
 */
#include "battle_ui/ticket_in_game_ui.h"

#include <string>

#include "framework/economy/ticket_manager.h"

namespace battle_ui {

void TicketInGameUI::Start() { Refresh(); }

void TicketInGameUI::OnEnable() {
  token_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { Refresh(); });
  subscribed_ = true;
}

void TicketInGameUI::OnDisable() {
  // The flag, not the token's value, tells whether a subscription is held, so a second disable
  // removes nothing.
  if (subscribed_) framework::TicketManager::OnTicketValueChange.Unsubscribe(token_);
  subscribed_ = false;
}

void TicketInGameUI::Refresh() {
  const int count = framework::TicketManager::TicketCount();
  if (ticketObject) ticketObject->SetActive(count >= 1);
  if (labelTicketAmount) labelTicketAmount->SetText(std::to_string(count));
}

}  // namespace battle_ui
