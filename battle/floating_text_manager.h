#pragma once
// Moves every floating number on screen each frame (game time) and returns the finished ones.
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "framework/core/singleton.h"

namespace battle {

class FloatingTextPooler;

class FloatingTextManager : public framework::Singleton<FloatingTextManager> {
 public:
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float floatHeight = 1.5f;
  float duration = 1;

  const engine::AnimationCurve& MoveCurve() const { return moveCurve; }
  float FloatHeight() const { return floatHeight; }
  float Duration() const { return duration; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<FloatingTextPooler> _floatingTextPooler;
};

}  // namespace battle
