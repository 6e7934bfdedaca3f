/*
 * Redraws the label and the ticket objects from the wallet's current count, once at Start and
 * again on each change event while enabled.
 */
#include "framework/economy/ticket_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "framework/economy/ticket_manager.h"

namespace framework {

void TicketUI::OnEnable() {
  subscription_ = TicketManager::OnTicketValueChange.Subscribe([this] { UpdateTicketAmount(); });
}

// The event reports changes only, so the first display has to be drawn here.
void TicketUI::Start() { UpdateTicketAmount(); }

void TicketUI::OnDisable() {
  // The handler captures this component, so it must not stay subscribed past disabling.
  TicketManager::OnTicketValueChange.Unsubscribe(subscription_);
  subscription_ = 0;
}

void TicketUI::UpdateTicketAmount() {
  int count = TicketManager::TicketCount();
  for (auto& o : ticketObjects)
    if (engine::GameObject* g = o.Get()) g->SetActive(count != 0);
  if (engine::ui::Text* label = labelTicketAmount.Get()) label->SetText(std::to_string(count));
}

}  // namespace framework
