#pragma once
// The ticket wallet, stored under "TicketCount". Tickets stand in for a rewarded video
// wherever an optional reward is offered.
//
// The count in memory is read from the store on first use, and again by InitTicketCount
// (SaveManager), so a ticket earned or spent before the first scene has started neither
// overwrites the stored count nor misses the stored tickets.
//
// Every write of TicketCount raises OnTicketValueChange, then stores the value (subscribers
// run before the store is written).
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace framework {

class TicketManager {
 public:
  static constexpr const char* TicketCountKey = "TicketCount";

  static engine::Event<> OnTicketValueChange;

  static int TicketCount();
  static void SetTicketCount(int value);
  // Copies the stored count into memory, without the event. A negative stored count is said
  // once and read as 0 (the entry is kept until a count is written).
  static void InitTicketCount();
  static bool HasTicket();
  // False, and nothing changes, with no ticket; otherwise spends one.
  static bool TryUsingTicket();
  // Logs "NO TICKET LEFT" with no ticket; otherwise spends one.
  static void UseTicket();
  static void EarnTicket(int count);
  // The ad manager's ticket icon when that manager exists and a ticket is held.
  static std::optional<std::string> TryGettingTicketIcon();

  // Forgets the loaded count (a fresh engine starts here).
  static void Reset();

 private:
  static int Count();  // loads on first use
  static int _ticketCount;
  static bool _loaded;
};

}  // namespace framework
