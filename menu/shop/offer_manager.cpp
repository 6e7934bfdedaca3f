/*
 * Adds granted gems or tickets to what the player owns and raises the channel that announces them.
 */
#include "menu/shop/offer_manager.h"

#include "engine/core/log.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/ui_manager.h"

namespace menu {

void OfferManager::GrantGems(int amount) {
  if (amount <= 0) return;
  // Captures the channel itself, so the callback does not depend on this manager when the counter
  // runs it.
  auto raise = [channel = onGemBought] {
    if (channel) channel->Raise();
  };
  framework::UIManager* hub = framework::UIManager::Instance();
  if (framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr) {
    counter->AddMoneyDirectly(amount, raise);
    return;
  }
  framework::GameEconomy::AdjustPlayerMoney(amount);  // saturating
  raise();
}

void OfferManager::GrantTickets(int amount, const std::shared_ptr<framework::VoidEvent>& channel) {
  // Unlike gems, an amount of 0 or less still raises the channel.
  if (amount > 0) framework::TicketManager::EarnTicket(amount);
  if (channel) channel->Raise();
}

}  // namespace menu
