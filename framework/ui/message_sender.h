#pragma once
// Short toast messages ("Ad Is Not Ready") in a small ring of reusable message boxes. Each
// toast rises and scales up, waits, fades and hides itself, on real time: a popup that holds
// the game at time scale 0 does not freeze it.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/tween/animation_curve.h"
#include "framework/core/singleton.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace framework {

class IAlphaGroup;

class MessageSender : public Singleton<MessageSender> {
 public:
  struct MessageHolder {
    engine::Ref<IAlphaGroup> alphaGroup;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::RoutineHandle routine;
  };

  // ---- scene settings
  std::vector<engine::Ref<engine::ui::RectTransform>> messageHolders;
  float scaleUpDuration = 0.3f;  // real seconds
  float alphaDuration = 0.3f;    // real seconds
  float waitTime = 1;            // real seconds
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  int cursor = 0;

  void SpawnMessage(const std::string& message);
  const std::vector<MessageHolder>& holders() const { return _messageHolders; }

  // The toast routine of one box.
  engine::Routine AdNotReadyAnimation(engine::Ref<engine::ui::RectTransform> t, engine::Ref<IAlphaGroup> alphaGroup);

 private:
  void BuildHolders();
  std::vector<MessageHolder> _messageHolders;
  bool built_ = false;
};

}  // namespace framework
