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

  // The shop's records. Empty records before the reader is enabled, then its built-in records;
  // after a remote list, what the list holds, or none when it lacks the key or holds an
  // unusable value: each user then applies its own fallback.
  static const std::optional<menu::StoreGemDataList>& GemDataList();
  static const std::optional<menu::StoreTicketDataList>& TicketDataList();
  static const std::optional<menu::BundleDataList>& BundleDataList();
  static const std::optional<menu::BundleData>& LegendaryWeaponBundle();
  static const std::optional<menu::BundleData>& UnlockEverythingBundle();
  static void SetGemDataList(std::optional<menu::StoreGemDataList> v);
  static void SetTicketDataList(std::optional<menu::StoreTicketDataList> v);
  static void SetBundleDataList(std::optional<menu::BundleDataList> v);
  static void SetLegendaryWeaponBundle(std::optional<menu::BundleData> v);
  static void SetUnlockEverythingBundle(std::optional<menu::BundleData> v);

  static const std::optional<menu::RemotePiggyBankData>& piggyBankData();
  static void SetPiggyBankData(std::optional<menu::RemotePiggyBankData> v);
};

}  // namespace menu
