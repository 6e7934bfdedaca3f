/*
 * Asks the engine to destroy the object from its own Awake.
 */
#include "framework/core/self_destroy.h"

#include "engine/core/engine.h"

namespace framework {

void SelfDestroy::Awake() { engine().Destroy(&gameObject()); }

}  // namespace framework
