/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "engine/core/statics.h"

#include <vector>

namespace engine::statics {
namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so a registrar in another source file can run before this one's statics
  // are set up.
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAll() {
  for (auto& r : Resets()) r();
}

}  // namespace engine::statics
