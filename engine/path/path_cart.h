#pragma once
// A cart on a SmoothPath: each frame it moves itself by m_Speed units per second of game
// time, wraps (closed path) or clamps (open path) its position, and places its object on the
// path facing along it. Positions written from outside (negative, past the end) are wrapped
// the same way on the next frame.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/path/smooth_path.h"

namespace engine {

class PathCart : public Component {
 public:
  Ref<SmoothPath> m_Path;
  PathPositionUnits m_PositionUnits = PathPositionUnits::Normalized;
  float m_Speed = 0;
  float m_Position = 0;

  // Sets the position and places the object now.
  void SetCartPosition(float position);

  void Update() override;

 private:
  void Place();

  // Where the cart last placed its object, on what path: a cart standing still (a follower
  // between its placements, a stopped cart) is not evaluated again while the path and its
  // own object stay as they were.
  struct Placement {
    const SmoothPath* path = nullptr;
    SmoothPath::Key pathKey;
    std::uint64_t ownPlacement = 0;
    std::uint32_t positionBits = 0;
    PathPositionUnits units = PathPositionUnits::Normalized;
    bool operator==(const Placement&) const = default;
  };
  Placement placed_;
};

}  // namespace engine
