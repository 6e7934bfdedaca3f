/*
 * Builds the default configuration records and stores them through RemoteConfigManager's static
 * setters. Init runs the whole set, and each setter can also be called alone. Most records are
 * built from scratch, while the two single bundles start from the stored record and overwrite
 * chosen fields. Discounted offers get their earlier price from one shared helper.
 */
#include "services/remote/setup_config_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include "menu/shop/bundle_data.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/store_gem_data_list.h"
#include "menu/shop/store_ticket_data_list.h"
#include "services/remote/remote_config_manager.h"

namespace services {
namespace {

// Display price before a discount, shown with the same ".99" ending.
float PriceBefore(float price, int discountPercent) {
  // Outside 1..99 there is no earlier price to work out, and 100 would divide by zero.
  if (discountPercent <= 0 || discountPercent >= 100) return price;
  // For 3.99 at 20 percent: 3.99 / 0.8 is 4.9875, floored to 4, shown as 4.99.
  return std::floor(price / (1.0f - discountPercent / 100.0f)) + 0.99f;
}

}  // namespace

void SetupConfigManager::Init() {
  RemoteConfigManager::SetRwReviveOn(true);
  RemoteConfigManager::SetRwReviveTimer(5);
  RemoteConfigManager::SetRwReviveMinimumLevel(1);
  SetMainMenuValues();
  SetGemOffersShop();
  SetLegendaryBundleData();
  SetUnlockEverythingBundleData();
  SetBundleDataList();
  SetTicketDataList();
}

void SetupConfigManager::SetMainMenuValues() {
  // Starts from the struct's own defaults and replaces the stored values as a whole, so a field
  // not assigned below goes back to its default.
  MainMenuRemoteValues v;
  v.dailyRewardToggle = true;
  v.dailyRewardMinLevel = 1;
  v.commonChestPrice = 1000;
  v.rareChestPrice = 3000;
  v.epicChestPrice = 5000;
  v.mapLevelOrder = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";
  v.dailyRewardCooldownTimes = "5,60,300,600";
  RemoteConfigManager::SetMainMenuRemoteValues(v);
}

void SetupConfigManager::SetGemOffersShop() {
  struct Offer {
    int gems;
    int discount;
    float price;
  };
  // Columns are gems, discount percent and price. The row's position matters too: it becomes the
  // offer's id and sprite index.
  const Offer offers[] = {{10000, 0, 0.99f},    {50000, 20, 3.99f},    {90000, 22, 6.99f},
                          {230000, 30, 14.99f}, {1000000, 40, 49.99f}, {2000000, 50, 89.99f}};
  menu::StoreGemDataList list;
  int i = 0;
  for (const Offer& o : offers) {
    // Inserting a row in the middle renumbers the ids after it; the third row is "gem_offer_2"
    // with sprite 2.
    menu::StoreGemData d("gem_offer_" + std::to_string(i), o.gems, o.discount);
    d.price = o.price;
    d.priceBeforeDiscount = PriceBefore(o.price, o.discount);
    d.spriteIndex = i;
    list.storeGemDataList.push_back(d);
    ++i;
  }
  RemoteConfigManager::SetGemDataList(list);
}

void SetupConfigManager::SetLegendaryBundleData() {
  // A copy of the stored record: fields not assigned here, such as the chest and ticket amounts,
  // keep their stored values, and nothing changes until the setter at the end.
  menu::BundleData b = RemoteConfigManager::LegendaryWeaponBundle();
  b.title = "TWINDLE";
  b.purchaseId = "legendary_weapon_bundle";
  b.description = "YOU ARE THE STRONGEST WITH THIS LEGENDARY WEAPON!";
  b.bundleTypeIndex = 0;
  b.discount = 29;
  b.gemAmount = 0;
  b.isNoAdds = false;
  b.price = 9.99f;
  // Needs price and discount set first: 9.99 / 0.71 is about 14.07, so 14.99.
  b.priceBeforeDiscount = PriceBefore(b.price, b.discount);
  RemoteConfigManager::SetLegendaryWeaponBundle(b);
}

void SetupConfigManager::SetUnlockEverythingBundleData() {
  menu::BundleData b = RemoteConfigManager::UnlockEverythingBundle();
  b.title = "UNLOCK EVERYTHING";
  b.purchaseId = "unlock_everything_bundle";
  b.description = "";
  b.bundleTypeIndex = 0;
  b.discount = 18;
  b.gemAmount = 0;
  b.chestCommonAmount = 0;
  b.chestRareAmount = 0;
  b.chestEpicAmount = 0;
  b.ticketAmount = 200;
  b.isNoAdds = true;
  b.price = 19.99f;
  // 19.99 / 0.82 is about 24.38, which gives 24.99.
  b.priceBeforeDiscount = PriceBefore(b.price, b.discount);
  RemoteConfigManager::SetUnlockEverythingBundle(b);
}

void SetupConfigManager::SetBundleDataList() {
  // The arguments are positional and mostly numbers, so a swapped pair still compiles. The earlier
  // price is worked out here, and each pack removes adds.
  auto bundle = [](const char* title, const char* id, float price, int type, int discount, int gems, int common,
                   int rare, int epic, int tickets, bool oneTime) {
    return menu::BundleData(title, id, "", price, PriceBefore(price, discount), type, discount, gems, common, rare,
                            epic, tickets, /*isNoAdds=*/true, oneTime, "test");
  };
  menu::BundleDataList list;
  // Read the first row as 1.99, type 0, 60 percent off, 10000 gems, 5 rare chests and 5 tickets,
  // sold once; its earlier price comes to 4.99.
  list.bundleDataList = std::vector<menu::BundleData>{
      bundle("WELCOME PACK", "welcome_pack", 1.99f, 0, 60, 10000, 0, 5, 0, 5, true),
      bundle("NO ADS PACK", "no_ads_pack", 2.99f, 1, 80, 0, 0, 0, 0, 10, false),
      bundle("TICKET PACK", "ticket_pack", 9.99f, 2, 45, 50000, 10, 0, 0, 50, false),
      bundle("CHEST PACK", "chest_pack", 14.99f, 3, 24, 10000, 6, 6, 10, 0, false),
  };
  RemoteConfigManager::SetBundleDataList(list);
}

void SetupConfigManager::SetTicketDataList() {
  menu::StoreTicketDataList list;
  // Assignment replaces the list, so running this again adds no duplicates. The last column stays
  // text.
  list.storeTicketDataList = {
      {"ticket_offer_0", 1, 0, " 0, 0, 2, 30"},
      {"ticket_offer_1", 110, 0, "0, 0, 2, 30"},
      {"ticket_offer_2", 50, 20, "0, 0, 2, 30"},
  };
  RemoteConfigManager::SetTicketDataList(list);
}

}  // namespace services
