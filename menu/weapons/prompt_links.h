#pragma once
// The weapons tab's calls into the shop's popups and offer flags, which the shop connects
// when it is built: the gem offer popup, the legendary weapon offer popup and whether the
// legendary weapon offer has been granted. Empty hooks: nothing opens (logged) and the
// offer counts as not granted. Reset with every engine.
#include <functional>

namespace battle_ui {
class IPanel;
}

namespace menu {

struct PromptLinks {
  static std::function<battle_ui::IPanel*()> GemPromptPanel;
  static std::function<battle_ui::IPanel*()> LegendaryWeaponPanel;
  static std::function<bool()> LegendaryWeaponGranted;
};

}  // namespace menu
