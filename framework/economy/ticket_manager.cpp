/*
 * Keeps the ticket count in static memory in front of the settings store. Reads go through Count,
 * which loads on first use, and spending and earning end in SetTicketCount, which updates memory,
 * raises the event and then stores.
 */
#include "framework/economy/ticket_manager.h"

#include <climits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/economy/ticket_icon.h"
#include "framework/saving/stored_values.h"

namespace framework {

engine::Event<> TicketManager::OnTicketValueChange;
int TicketManager::_ticketCount = 0;
bool TicketManager::_loaded = false;

ENGINE_STATIC_RESET([] { TicketManager::Reset(); });

void TicketManager::Reset() {
  OnTicketValueChange.Clear();
  _ticketCount = 0;
  _loaded = false;
}

int TicketManager::Count() {
  if (!_loaded) InitTicketCount();
  return _ticketCount;
}

int TicketManager::TicketCount() { return Count(); }

void TicketManager::SetTicketCount(int value) {
  _ticketCount = value;
  // Set before the event, so a subscriber that reads the count gets the new value instead of
  // loading the old one from the store.
  _loaded = true;
  OnTicketValueChange.Raise();
  engine::Engine::Current().settings().SetInt(TicketCountKey, value);
}

void TicketManager::InitTicketCount() {
  _ticketCount = LoadStoredInt(TicketCountKey, 0, 0, INT_MAX, "ticket count");
  _loaded = true;
}

bool TicketManager::HasTicket() { return Count() > 0; }

bool TicketManager::TryUsingTicket() {
  if (Count() <= 0) return false;
  // Count() above has already loaded _ticketCount, so the field can be used directly.
  SetTicketCount(_ticketCount - 1);
  return true;
}

void TicketManager::UseTicket() {
  if (Count() <= 0) {
    engine::log::Info("NO TICKET LEFT");
    return;
  }
  SetTicketCount(_ticketCount - 1);
}

void TicketManager::EarnTicket(int count) {
  SetTicketCount(SaturatingAdd(Count(), count));
}

std::optional<std::string> TicketManager::TryGettingTicketIcon() {
  ITicketIcon* icon = ITicketIcon::Connected();
  // The provider is not asked for a sprite while no ticket is held.
  if (!icon || Count() <= 0) return std::nullopt;
  return icon->TicketIconSprite();
}

}  // namespace framework
