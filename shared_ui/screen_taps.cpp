/*
 * Holds the tap switch in one file-local flag that the static reset turns on again.
 */
#include "shared_ui/screen_taps.h"

#include "engine/core/statics.h"

namespace shared_ui {

namespace {
bool canTap = true;
}  // namespace

ENGINE_STATIC_RESET([] { canTap = true; });

bool ScreenTaps::CanTap() { return canTap; }
void ScreenTaps::SetCanTap(bool value) { canTap = value; }

}  // namespace shared_ui
