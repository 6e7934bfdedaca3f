#pragma once
// The weapons tab's calls into the shop's popups and offer flags, which the shop connects
// when it is built: the gem offer popup, the legendary weapon offer popup and whether the
// legendary weapon offer has been granted. Empty hooks: nothing opens (logged) and the
// offer counts as not granted. Reset with every engine.
#include <functional>

namespace framework {
class IPanel;
}

namespace menu {

struct PromptLinks {
  static std::function<framework::IPanel*()> GemPromptPanel;
  static std::function<framework::IPanel*()> LegendaryWeaponPanel;
  static std::function<bool()> LegendaryWeaponGranted;
};

}  // namespace menu
