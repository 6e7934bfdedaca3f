#pragma once
// The gem offer popup of the menu: its holder scales in on real time over a fading overlay;
// the background and the exit button close it. Its offer cards are the shop's.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "shared_ui/game_panel.h"

namespace menu {

class GemPanel : public shared_ui::GamePanel {
 public:
  engine::Ref<engine::GameObject> gemHolderTransform;
  engine::Ref<engine::ui::Button> backgroundButton, exitButton;

  void OnEnable() override;
  void OnDisable() override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;

 private:
  engine::ui::ListenerId backgroundListener_ = 0, exitListener_ = 0;
};

}  // namespace menu
