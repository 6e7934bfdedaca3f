/*
 * Keeps the one connected guidance object as a plain pointer that it does not own; a later Connect
 * replaces it and a static reset clears it.
 */
#include "framework/flow/guidance_progress.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
IGuidanceProgress* g_connected = nullptr;
ENGINE_STATIC_RESET([] { g_connected = nullptr; });
}  // namespace

IGuidanceProgress* IGuidanceProgress::Connected() { return g_connected; }
void IGuidanceProgress::Connect(IGuidanceProgress* progress) { g_connected = progress; }

}  // namespace framework
