/*
 * Keeps the one connected receiver as a plain pointer, which is never deleted here and is cleared
 * on static reset.
 */
#include "framework/ui/prompt_reports.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
IPromptReports* g_connected = nullptr;
ENGINE_STATIC_RESET([] { g_connected = nullptr; });
}  // namespace

IPromptReports* IPromptReports::Connected() { return g_connected; }
void IPromptReports::Connect(IPromptReports* reports) { g_connected = reports; }

}  // namespace framework
