/*
 * Holds one process-wide flag, which the engine's static reset hook turns off again.
 */
#include "framework/core/developer_switch.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
bool on = false;
ENGINE_STATIC_RESET([] { on = false; });
}  // namespace

bool DeveloperSwitch::On() { return on; }
void DeveloperSwitch::Set(bool value) { on = value; }

}  // namespace framework
