#pragma once
// The wave-end banner: its text pulses four times on game time, then it hides itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace battle_ui {

class CountDownPanel : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.25f;
  static constexpr float kPulseDuration = 1;
  static constexpr int kPulseLoops = 4;

  engine::Ref<engine::ui::Text> CountDownText;
  std::string bossText = "BOSS IS COMING";
  std::string enemyText = "NEXT WAVE";

  void OnEnable() override;
};

}  // namespace battle_ui
