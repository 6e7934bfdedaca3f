#pragma once
// Makes a closed chest wobble and hop, at random lengths and strengths, until its button is
// pressed; the press stands the chest up straight and ends the wobble.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace menu {

class ChestAnimation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chestTransform;  // default: this object
  engine::Ref<engine::ui::Button> chestButton;
  float shakeDurationMin = 0.6f, shakeDurationMax = 1.0f;    // seconds
  float shakeStrengthMin = 8.f, shakeStrengthMax = 16.f;     // degrees
  int shakeVibratoMin = 8;
  float jumpPowerMin = 20.f;

  bool playing = true;

  void Start() override;
  void OnDestroy() override;
  void StopPlaying();
  engine::Routine ChestClosedAnimation();

 private:
  engine::Tween shake_, jump_;
  engine::Ref<engine::ui::Button> listened_;
  engine::ui::ListenerId listener_ = 0;
};

}  // namespace menu
