#include "engine/platform/debug_draw.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float duration) {
  if (!std::isfinite(from.SqrMagnitude()) || !std::isfinite(to.SqrMagnitude())) return;
  const double now = Engine::Current().time().unscaledTime;
  lines_.push_back({from, to, color, now + std::max(0.f, std::isfinite(duration) ? duration : 0.f)});
}

std::vector<DebugLine> DebugDraw::Alive(double now) const {
  std::vector<DebugLine> out;
  for (const DebugLine& l : lines_)
    if (l.until >= now) out.push_back(l);
  return out;
}

void DebugDraw::Tick(Engine& engine) {
  // A line of this frame stays until the next frame has begun, so the drawing (later in this
  // end of frame, or before it) always sees it once.
  const double now = engine.time().unscaledTime;
  std::erase_if(lines_, [now](const DebugLine& l) { return l.until < now; });
}

}  // namespace engine::platform
