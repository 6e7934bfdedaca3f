#pragma once
// Debug lines over the world, for developers: each stays for its duration in real seconds
// (0: the frame it was drawn in). A renderer draws the lines alive now; nothing else reads
// them.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::platform {

struct DebugLine {
  Vector3 from, to;
  Color color;
  double until = 0;  // real time since start-up
};

class DebugDraw : public System {
 public:
  static DebugDraw& Of(Engine& engine) { return engine.EnsureSystem<DebugDraw>(Phase::EndOfFrame); }

  void Line(Vector3 from, Vector3 to, Color color, float duration);
  // The lines to draw at real time `now`.
  std::vector<DebugLine> Alive(double now) const;
  const std::vector<DebugLine>& lines() const { return lines_; }
  // Lets go of the lines whose time is over.
  void Tick(Engine& engine) override;

 private:
  std::vector<DebugLine> lines_;
};

}  // namespace engine::platform
