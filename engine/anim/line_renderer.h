#pragma once
// A polyline through a list of positions, with colours and widths.
#include <vector>

#include "engine/anim/gradient.h"
#include "engine/anim/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n);  // new points start at the origin
  // An index outside the list is logged and ignored.
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
  const std::vector<Vector3>& positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
