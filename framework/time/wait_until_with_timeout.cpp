/*
 * Decides each frame whether a bounded wait goes on; without a predicate only the timeout can end
 * it.
 */
#include "framework/time/wait_until_with_timeout.h"

#include "engine/core/engine.h"

namespace framework {

bool WaitUntilWithTimeout::KeepWaiting() {
  elapsedTime += engine::Engine::Current().time().deltaTime;
  if (elapsedTime > timeoutTime) return false;
  return !(predicate && predicate());
}

}  // namespace framework
