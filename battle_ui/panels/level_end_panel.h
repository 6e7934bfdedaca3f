#pragma once
// What the success and fail panels share: the kill count, the gem buttons with the panel's
// analytics tags, and the first-press rule that switches the buttons off, so a second press
// while the next scene loads cannot pay again.
#include <functional>
#include <string>
#include <vector>

#include "battle_ui/level_screen_links.h"
#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "shared_ui/game_panel.h"

namespace battle_ui {

class LevelEndPanel : public shared_ui::GamePanel {
 public:
  engine::Ref<engine::ui::Text> deathCountText;
  std::vector<engine::Ref<IGemEarnButton>> buttons;
  bool IsClicked = false;

 protected:
  void ShowKills();
  // Tags the rewarded buttons and listens to every button's press.
  void ListenToButtons(const std::string& claimTag, const std::string& failTag, std::function<void()> onPressed);
  void StopListening();
  // No further presses on any gem button of the panel.
  void DisableButtons();

 private:
  std::vector<std::pair<engine::Ref<IGemEarnButton>, engine::EventToken>> listeners_;
};

}  // namespace battle_ui
