#pragma once
// What the weapon cards ask of the shop: its gem offer popup, its legendary weapon offer
// popup and whether the legendary weapon offer has been granted. The shop implements it and
// connects it when its tab is built; the weapons tab connects its own gem popup before that
// (no legendary offer there). Nothing connected: nothing opens (logged) and the offer counts
// as not granted. A fresh engine starts unconnected.
namespace framework {
class IPanel;
}

namespace menu {

class IWeaponOffers {
 public:
  virtual ~IWeaponOffers() = default;
  virtual framework::IPanel* GemPromptPanel() = 0;        // null: none in this menu
  virtual framework::IPanel* LegendaryWeaponPanel() = 0;  // null: none, or it may not open now
  virtual bool LegendaryWeaponGranted() = 0;

  static IWeaponOffers* Connected();  // null: nothing connected
  static void Connect(IWeaponOffers* offers);
};

}  // namespace menu
