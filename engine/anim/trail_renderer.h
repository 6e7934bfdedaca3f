#pragma once
// A trail behind a moving object: the points it left over the last `time` seconds (game
// time) while emitting, and the colours and widths it is drawn with.
#include <deque>

#include "engine/anim/gradient.h"
#include "engine/anim/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 5;  // seconds a point lives
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  Gradient colorGradient = Gradient::TwoColor(Color::white(), Color::white());

  // The gradient's first and last colour keys (with their alphas).
  Color startColor() const;
  void SetStartColor(Color c);
  Color endColor() const;
  void SetEndColor(Color c);

  void Clear();
  int clearCount() const { return clearCount_; }  // how many times the trail was cleared
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::deque<Point> points_;
  int clearCount_ = 0;
};

}  // namespace engine
