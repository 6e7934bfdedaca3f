#pragma once
// The two looping loading animations: a square of four pieces that fold into a corner, turn
// a quarter and unfold in the next colour, and a row of dots that hop over each other. Both
// run on game time from their own routines and tweens, and change nothing but their pieces.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace framework {

// Children, in order: three pieces, then "Pivot" holding "Corner" and the fourth piece.
class LoadingSquareAnimation : public engine::Component {
 public:
  static constexpr const char* kPivot = "Pivot";
  static constexpr const char* kCorner = "Corner";

  float scaleDownDuration = 2;
  float scaleUpDuration = 2;
  float rotationDuration = 2;
  engine::Transform* pivot = nullptr;
  engine::Transform* corner = nullptr;
  std::array<engine::Vector3, 4> positions{};
  std::array<engine::ui::Image*, 4> images{};
  std::vector<engine::Color> colors;  // scene data
  int colorIndex = 0;

  void Start() override;

 private:
  engine::Routine Animate();
  engine::Routine Loop();
  engine::Color NextColor();
};

// Every child is a dot; they hop from left to right and back, coloured by where they stand.
class LoadingSphereAnimation : public engine::Component {
 public:
  std::vector<engine::ui::RectTransform*> rectTransforms;
  std::vector<engine::ui::Image*> rectTransformImages;
  std::vector<engine::Vector2> rectTransformStartPos;
  float speed = 5;
  engine::Color startColor = engine::Color::white();  // the leftmost slot
  engine::Color endColor = engine::Color::white();    // the rightmost slot
  float maxDistance = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Hop();
  void ColourDots();
};

}  // namespace framework
