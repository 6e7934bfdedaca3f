/*
 * Holds a single connected provider as a plain pointer; a later Connect replaces it and the
 * engine's static reset clears it.
 */
#include "framework/economy/ticket_icon.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
ITicketIcon* g_connected = nullptr;
ENGINE_STATIC_RESET([] { g_connected = nullptr; });
}  // namespace

ITicketIcon* ITicketIcon::Connected() { return g_connected; }
void ITicketIcon::Connect(ITicketIcon* icon) { g_connected = icon; }

}  // namespace framework
