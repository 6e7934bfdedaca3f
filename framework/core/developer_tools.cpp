/*
 * Keeps one unowned pointer to the connected tools, which whoever connects them must keep alive
 * until disconnecting.
 */
#include "framework/core/developer_tools.h"

#include "engine/core/statics.h"
#include "framework/core/developer_switch.h"

namespace framework {
namespace {
DeveloperTools* connected = nullptr;
ENGINE_STATIC_RESET([] { connected = nullptr; });
}  // namespace

// The switch is checked on each call, so turning it off hides tools that stay connected.
DeveloperTools* DeveloperTools::Active() { return DeveloperSwitch::On() ? connected : nullptr; }
void DeveloperTools::Connect(DeveloperTools* tools) { connected = tools; }

}  // namespace framework
