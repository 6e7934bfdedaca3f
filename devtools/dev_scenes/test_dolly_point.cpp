/*
 * Turns its object's position into a normalized distance along the patrol path and logs that
 * number once, when the component starts.
 */
#include "devtools/dev_scenes/test_dolly_point.h"

#include "battle/patrol_movement.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/extensions/to_text.h"

namespace devtools {

void TestDollyPoint::Start() {
  const float position = battle::PatrolMovement::GetNormalizedDistanceOnPath(transform().position());
  engine::log::Info(framework::ToText(position) + " XXX");
}

}  // namespace devtools
