/*
 * Decides when the footer's notification badges show. UpdateNotification works from the weapon
 * list, the saved weapon levels and the stored free-chest flag; it runs on enabling and on every
 * player money update until the component is disabled.
 */
#include "menu/tabs/tab_notification.h"

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/weapon_level_saver.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get()) o->SetActive(on);
}
}  // namespace

void TabNotification::OnEnable() {
  moneySub_ = engine::Subscription<>(framework::GameEconomy::OnPlayerMoneyUpdate, [this] { UpdateNotification(); });
  // The subscription reports later changes only, so the current state is worked out once here.
  UpdateNotification();
}

void TabNotification::OnDisable() { moneySub_.Reset(); }

void TabNotification::UpdateNotification() {
  if (!shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) {
    Show(notificationIcon, false);
    Show(shopNotification, false);
    return;
  }
  if (weaponStoreDataList)
    for (const auto& weapon : weaponStoreDataList->WeaponStoreDatas) {
      if (!weapon) continue;
      const int n = framework::WeaponLevelSaver::Load(weapon->weaponName);
      const int steps = static_cast<int>(weapon->weaponPriceList.size());
      // The saved level n indexes the price of the next step. With five prices and n = 2, the
      // weapon's blueprints are compared with entry 2; n = 5 means no step is left, and the range
      // check keeps the index inside the list.
      if (n >= 0 && n < steps && weapon->blueprintCount >= weapon->weaponPriceList[static_cast<std::size_t>(n)].requiredCount) {
        Show(notificationIcon, true);
        return;
      }
    }
  Show(notificationIcon, false);
  Show(shopNotification, engine().settings().GetInt(kStoreChestClaimedFreeKey, 0) != 1);
}

}  // namespace menu
