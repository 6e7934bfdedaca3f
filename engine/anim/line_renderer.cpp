/*
 * Keeps the point list of a polyline and guards access by index.
 */
#include "engine/anim/line_renderer.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

// A negative count empties the list, and a smaller one drops points from the end.
void LineRenderer::SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds (" +
                   std::to_string(positionCount()) + " positions)",
               name());
    return;
  }
  positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index here gives the origin without logging.
  return index >= 0 && index < positionCount() ? positions_[index] : Vector3{};
}

}  // namespace engine
