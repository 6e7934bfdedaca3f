#pragma once
// The remote values the menu reads (the main menu's values, the shop's offers and bundles, the
// piggy bank), held for the run. Empty until the remote reader is enabled and installs the
// built-in records; the menu's remote keys (menu/remote_keys.h) write them.
#include <optional>

#include "menu/main_menu_remote_values.h"
#include "menu/shop/bundle_data.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/remote_piggy_bank_data.h"
#include "menu/shop/store_gem_data_list.h"
#include "menu/shop/store_ticket_data_list.h"

namespace menu {

class RemoteValues {
 public:
  static const menu::MainMenuRemoteValues& MainMenuRemoteValues();
  static void SetMainMenuRemoteValues(const menu::MainMenuRemoteValues& v);

  static const menu::StoreGemDataList& GemDataList();
  static const menu::StoreTicketDataList& TicketDataList();
  static const menu::BundleDataList& BundleDataList();
  static const menu::BundleData& LegendaryWeaponBundle();
  static const menu::BundleData& UnlockEverythingBundle();
  static void SetGemDataList(const menu::StoreGemDataList& v);
  static void SetTicketDataList(const menu::StoreTicketDataList& v);
  static void SetBundleDataList(const menu::BundleDataList& v);
  static void SetLegendaryWeaponBundle(const menu::BundleData& v);
  static void SetUnlockEverythingBundle(const menu::BundleData& v);

  static const std::optional<menu::RemotePiggyBankData>& piggyBankData();
  static void SetPiggyBankData(std::optional<menu::RemotePiggyBankData> v);
};

}  // namespace menu
