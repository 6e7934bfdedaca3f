#pragma once
// Holds the menu's offer popups: the gem prompt (opened when gems are lacking), the legendary
// weapon offer and the weapon reveal popups.
#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "shared_ui/game_panel.h"

namespace menu {

class PromptManager : public framework::Singleton<PromptManager> {
 public:
  engine::Ref<shared_ui::GamePanel> gemPromptPanel;
  engine::Ref<shared_ui::GamePanel> legendaryWeaponPanel;
  engine::Ref<shared_ui::GamePanel> legendaryWeaponDisplayPanel;
  engine::Ref<shared_ui::GamePanel> allWeaponsDisplayPanel;

  // The gem prompt through the menu queue (0.2 s, out-quint); logged when the scene has none.
  static void OpenGemPrompt();
};

}  // namespace menu
