/*
 * Keeps the connected link handler in one file-local pointer that it does not own; the engine's
 * static reset clears it to null.
 */
#include "framework/ui/text_links.h"

#include "engine/core/statics.h"

namespace framework {
namespace {
ITextLinks* g_connected = nullptr;
ENGINE_STATIC_RESET([] { g_connected = nullptr; });
}  // namespace

ITextLinks* ITextLinks::Connected() { return g_connected; }
void ITextLinks::Connect(ITextLinks* links) { g_connected = links; }

}  // namespace framework
