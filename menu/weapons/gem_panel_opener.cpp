/*
 * Answers a press on a weapon card that cannot be bought as it stands. OnPointerDown compares the
 * card's blueprints with the number required: a shortage becomes a message, and enough of them
 * leads to the gem offer popup, which IWeaponOffers supplies.
 */
#include "menu/weapons/gem_panel_opener.h"

#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "framework/ui/message_sender.h"
#include "framework/ui/panel_manager.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

void GemPanelOpener::OnPointerDown(engine::ui::PointerEventData&) {
  WeaponStore* store = weaponStore.Get();
  // At the maximum level there is no price to be short of.
  if (!store || !store->WeaponStoreData() || store->IsMaxLevel()) return;
  const int required = store->GetRequiredBlueprintCount();
  const int count = store->WeaponStoreData()->blueprintCount;
  // An equal count is enough: 7 of 10 warns about 3 missing cards, while 10 of 10 opens the gem
  // popup. A next level above 0 means the weapon is already owned, so the text says "upgrade"
  // instead of "unlock".
  if (count < required) BlueprintWarning(required - count, store->NextWeaponLevel() > 0);
  else OpenGemPanel();
}

void GemPanelOpener::OpenGemPanel() {
  framework::QVDebug::Log("OPENING GEM PANEL", "red");
  IWeaponOffers* offers = IWeaponOffers::Connected();
  framework::IPanel* panel = offers ? offers->GemPromptPanel() : nullptr;
  // A menu with no connected offers and one whose offers have no gem panel both end here, with a
  // warning and no popup.
  if (!panel) {
    engine::log::Warning("GemPanelOpener: the gem offer popup is not in this menu");
    return;
  }
  framework::PanelManager::RequestQueueMainMenu(panel, nullptr, 0.2f, engine::Ease::OutQuint);
}

void GemPanelOpener::BlueprintWarning(int neededBlueprintCount, bool unlocked) {
  const std::string text =
      "You need " + std::to_string(neededBlueprintCount) + " cards to " + (unlocked ? "upgrade" : "unlock") + "!";
  // With no message sender in the scene, the text goes to the log instead.
  if (framework::MessageSender* sender = framework::MessageSender::Instance()) sender->SpawnMessage(text);
  else engine::log::Info(text);
}

}  // namespace menu
