#pragma once
// A guidance hand that walks a path of points on a canvas, pressing at the points that ask
// for it and releasing at those that do not, again and again while it is enabled. Every
// move, turn and wait runs on real time, so it goes on under a paused game.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui
namespace framework {
class TapFeedbackController;
}

namespace battle_ui {

struct PathPoint {
  bool shouldFingerPress = false;        // the hand is pressed on arriving here
  engine::Ref<engine::GameObject> target;  // what the point sits on
  float handSpeed = 300;                 // canvas units per second on the way here
  engine::Vector2 targetPos{};           // on the canvas; computed by InitPoints
};

class PathFtue : public engine::Component {
 public:
  static constexpr const char* kTweenId = "FingerMove";

  engine::Ref<engine::ui::RectTransform> handT;
  // After the last point the hand walks on to the first; otherwise it jumps back to it.
  bool isLooped = false;
  engine::Ref<framework::TapFeedbackController> _tapFeedbackController;
  engine::Ref<engine::ui::Canvas> canvas;
  // The hand's rotation in degrees while pressed.
  float xRotation = 30, yRotation = 0, zRotation = 15;
  std::vector<PathPoint> points;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Recomputes every point's position on the canvas from its target.
  void InitPoints();
  engine::Routine Tap(float duration, bool useParticle);
  engine::Routine Untap(float duration);
  engine::Routine MovePosition(engine::Vector2 target, float speed);

  bool IsPressed() const { return pressed_; }

 private:
  engine::Routine HandRoutine();
  void PlaceHandAtFirstPoint();

  engine::RoutineHandle routine_;
  bool pressed_ = false;
};

}  // namespace battle_ui
