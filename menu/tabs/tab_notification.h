#pragma once
// The badges of the menu's footer: the weapons tab's (some weapon can be unlocked or
// upgraded with the blueprints at hand) and the store tab's (the free store chest is not
// claimed). None while the menu guidance runs.
#include <memory>

#include "battle/weapon_store_data_list.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace menu {

class TabNotification : public framework::Singleton<TabNotification> {
 public:
  static constexpr const char* kStoreChestClaimedFreeKey = "Store_Chest_Claim_Free";

  std::shared_ptr<battle::WeaponStoreDataList> weaponStoreDataList;
  engine::Ref<engine::GameObject> notificationIcon;
  engine::Ref<engine::GameObject> shopNotification;

  void UpdateNotification();
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription<> moneySub_;
};

}  // namespace menu
