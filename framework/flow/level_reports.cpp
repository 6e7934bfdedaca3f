/*
 * Keeps the one connected report receiver as a plain pointer that it does not own; a static reset
 * clears it.
 */
#include "framework/flow/level_reports.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
ILevelReports* g_connected = nullptr;
ENGINE_STATIC_RESET([] { g_connected = nullptr; });
}  // namespace

ILevelReports* ILevelReports::Connected() { return g_connected; }
void ILevelReports::Connect(ILevelReports* reports) { g_connected = reports; }

}  // namespace framework
