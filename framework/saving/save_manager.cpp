/*
 * Has the ticket wallet take up its stored count as soon as the routine runs, then waits one
 * frame.
 */
#include "framework/saving/save_manager.h"

#include "framework/economy/ticket_manager.h"

namespace framework {

void SaveManager::Start() { StartRoutine(Run()); }

engine::Routine SaveManager::Run() { co_await Load(); }

engine::Routine SaveManager::Load() {
  TicketManager::InitTicketCount();
  co_await engine::NextFrame();
}

}  // namespace framework
