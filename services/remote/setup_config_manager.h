#pragma once
// The built-in records of the remote configuration: what holds until a remote list says
// otherwise (revive switch, timer and minimum level, main-menu values, shop offers, bundles).
namespace services {

class SetupConfigManager {
 public:
  // Revive values, then the six setters below in this order: main-menu values, gem offers,
  // legendary weapon bundle, unlock-everything bundle, bundle list, ticket offers.
  static void Init();
  static void SetMainMenuValues();
  static void SetGemOffersShop();
  static void SetLegendaryBundleData();
  static void SetUnlockEverythingBundleData();
  static void SetBundleDataList();
  static void SetTicketDataList();
};

}  // namespace services
