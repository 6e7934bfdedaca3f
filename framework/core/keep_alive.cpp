/*
 * Registers the object with the engine on Awake, ahead of later scene loads.
 */
#include "framework/core/keep_alive.h"

#include "engine/core/engine.h"

namespace framework {

void KeepAlive::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

}  // namespace framework
