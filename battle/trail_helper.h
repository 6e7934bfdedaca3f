#pragma once
// A trail that follows a weapon's tip with some lag and grows with the tip's speed: slow
// swings leave no trail, fast ones a long one.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class TrailRenderer;
}  // namespace engine

namespace battle {

class TrailHelper : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tipObject;  // followed
  engine::Ref<engine::TrailRenderer> trailBase;
  float smoothTime = 0.3f;
  float refMin = 8;   // speed (units/s) at and below which the trail is 0
  float refMax = 15;  // speed at and above which the trail is tarMax
  float tarMin = 0;
  float tarMax = 0.5f;
  engine::Vector3 velocity;  // smoothing state
  float distance = 0;        // read by no code

  // Trail length for a tip speed.
  float TrailTimeFor(float speed) const;

  void Start() override;
  void Update() override;
};

}  // namespace battle
