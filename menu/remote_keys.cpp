/*
 * Holds the menu's remote settings in one file-wide object and registers the keys that fill it.
 * RegisterRemoteKeys() gives the registry the built-in records, accessors for the single values,
 * and for each JSON record a check and a function that stores the result. A check returns an empty
 * text for a good record and otherwise the reason against it. The RemoteValues functions read and
 * write the same object, so their callers see built-in and remote values alike.
 */
#include "menu/remote_keys.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/statics.h"
#include "framework/core/qv_debug.h"
#include "framework/extensions/to_text.h"
#include "menu/remote_values.h"
#include "services/remote/remote_key_registry.h"

namespace menu {
namespace {

// ---------------------------------------------------------------- static holders

struct Holders {
  // A plain value, not an optional: the registered keys refer straight to its fields, so it has to
  // exist at all times.
  menu::MainMenuRemoteValues mainMenu;
  // The lists and the two single bundles start as empty records, while the piggy bank starts as
  // nullopt, meaning no record.
  std::optional<StoreGemDataList> gems = StoreGemDataList{};
  std::optional<StoreTicketDataList> tickets = StoreTicketDataList{};
  std::optional<menu::BundleDataList> bundles = menu::BundleDataList{};
  std::optional<BundleData> legendaryWeaponBundle = BundleData{};
  std::optional<BundleData> unlockEverythingBundle = BundleData{};
  std::optional<RemotePiggyBankData> piggyBankData;
};

Holders holders;

// Assigns into the existing object instead of making another, so references taken to
// holders.mainMenu stay valid. Afterwards the values are the defaults of the structs, not the
// built-in records, until those are set again.
ENGINE_STATIC_RESET([] { holders = Holders{}; });

// ---------------------------------------------------------------- record checks

std::string CheckDiscount(int percent) {
  // 0 means no discount and is fine; 100 is refused, as it would leave nothing to pay.
  return percent < 0 || percent >= 100 ? "a discount must be within 0..99 %" : "";
}

// Stops at the first problem, so the reason names one fault even when a record has several.
std::string CheckBundle(const BundleData& b) {
  if (b.price < 0 || b.priceBeforeDiscount < 0) return "a price is negative";
  if (auto why = CheckDiscount(b.discount); !why.empty()) return why;
  if (b.gemAmount < 0 || b.chestCommonAmount < 0 || b.chestRareAmount < 0 || b.chestEpicAmount < 0 ||
      b.ticketAmount < 0)
    return "an amount is negative";
  return {};
}

// A record without its list is handed on: its users fall back on their built-in bundles.
std::string CheckBundleList(const menu::BundleDataList& l) {
  if (!l.bundleDataList) return {};
  // A missing list and an empty one differ: the first passes above, the second is refused here.
  if (l.bundleDataList->empty()) return "no bundles";
  // One bad bundle refuses the whole list; the good ones are not kept on their own.
  for (const BundleData& b : *l.bundleDataList)
    if (auto why = CheckBundle(b); !why.empty()) return why;
  return {};
}

// An empty list is handed on: the shop falls back on its built-in offers.
std::string CheckGems(const StoreGemDataList& l) {
  // With no offers the loop does not run and the record passes. A single bad offer refuses all of
  // them.
  for (const StoreGemData& d : l.storeGemDataList) {
    if (d.gemAmount < 0) return "a gem amount is negative";
    if (d.price < 0 || d.priceBeforeDiscount < 0) return "a price is negative";
    if (auto why = CheckDiscount(d.percentage); !why.empty()) return why;
  }
  return {};
}

// Cards without an entry make their own record.
std::string CheckTickets(const StoreTicketDataList& l) {
  for (const StoreTicketData& d : l.storeTicketDataList) {
    if (d.ticketAmount < 0) return "a ticket amount is negative";
    if (auto why = CheckDiscount(d.percentage); !why.empty()) return why;
  }
  return {};
}

std::string CheckPiggy(const RemotePiggyBankData& p) {
  // Both comparisons together also keep maxGem from being negative. Equal ends are allowed, as in
  // 500 and 500.
  if (p.minGem < 0 || p.maxGem < p.minGem) return "the gem range must satisfy 0 <= minGem <= maxGem";
  for (const PiggyBankThresholdData& t : p.thresholds) {
    // Written as a negated range because comparisons with NaN are false: a NaN mark is refused
    // here, while a test for below 0 or above 1 would let it through. The multiplier test works
    // the same way.
    if (!(t.thresholdValue >= 0 && t.thresholdValue <= 1)) return "a mark must be within 0..1";
    if (!(t.multiplierValue > 0)) return "a multiplier must be above 0";
  }
  return {};
}

// ---------------------------------------------------------------- built-in records

// Display price before a discount, shown with the same ".99" ending.
float PriceBefore(float price, int discountPercent) {
  // Without a usable discount the price stays as it is. The upper bound also keeps the division
  // below from dividing by zero at 100.
  if (discountPercent <= 0 || discountPercent >= 100) return price;
  // For 3.99 at 20 percent: 3.99 / 0.8 is 4.9875, floored to 4, shown as 4.99. For 49.99 at 40
  // percent: about 83.32, shown as 83.99.
  return std::floor(price / (1.0f - discountPercent / 100.0f)) + 0.99f;
}

// Starts from a fresh record and replaces the held one whole, so a field not set here returns to
// its default.
void SetMainMenuValues() {
  menu::MainMenuRemoteValues v;
  v.dailyRewardToggle = true;
  v.dailyRewardMinLevel = 1;
  v.commonChestPrice = 1000;
  v.rareChestPrice = 3000;
  v.epicChestPrice = 5000;
  // 21 numbers fit a map of 22 cards, one for each card but the last. On a larger map the missing
  // entries count as level 1.
  v.mapLevelOrder = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";
  v.dailyRewardCooldownTimes = "5,60,300,600";
  RemoteValues::SetMainMenuRemoteValues(v);
}

void SetGemOffersShop() {
  struct Offer {
    int gems;
    int discount;
    float price;
  };
  // The position in this table gives both the id and the sprite: the third offer is gem_offer_2
  // with spriteIndex 2. Inserting or moving a row therefore changes the ids and pictures of the
  // rows after it.
  const Offer offers[] = {{10000, 0, 0.99f},    {50000, 20, 3.99f},    {90000, 22, 6.99f},
                          {230000, 30, 14.99f}, {1000000, 40, 49.99f}, {2000000, 50, 89.99f}};
  StoreGemDataList list;
  int i = 0;
  for (const Offer& o : offers) {
    StoreGemData d("gem_offer_" + std::to_string(i), o.gems, o.discount);
    d.price = o.price;
    d.priceBeforeDiscount = PriceBefore(o.price, o.discount);
    d.spriteIndex = i;
    list.storeGemDataList.push_back(d);
    ++i;
  }
  RemoteValues::SetGemDataList(list);
}

void SetLegendaryBundleData() {
  // Builds on the record held now, so the fields not set below, such as the chest and ticket
  // amounts, keep their values. value_or covers the case that no record is held.
  BundleData b = RemoteValues::LegendaryWeaponBundle().value_or(BundleData{});
  b.title = "TWINDLE";
  b.purchaseId = "legendary_weapon_bundle";
  b.description = "YOU ARE THE STRONGEST WITH THIS LEGENDARY WEAPON!";
  b.bundleTypeIndex = 0;
  b.discount = 29;
  b.gemAmount = 0;
  b.isNoAdds = false;
  b.price = 9.99f;
  // 9.99 at 29 percent is about 14.07 before the discount, shown as 14.99. Set price and discount
  // first, since both are read here.
  b.priceBeforeDiscount = PriceBefore(b.price, b.discount);
  RemoteValues::SetLegendaryWeaponBundle(b);
}

void SetUnlockEverythingBundleData() {
  // Also builds on the held record, but sets the chest and ticket amounts itself, so older ones do
  // not carry over.
  BundleData b = RemoteValues::UnlockEverythingBundle().value_or(BundleData{});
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
  b.priceBeforeDiscount = PriceBefore(b.price, b.discount);
  RemoteValues::SetUnlockEverythingBundle(b);
}

void SetBundleDataList() {
  // Fills in what the bundles share: an empty description, isNoAdds set, and the price before the
  // discount worked out from the other two. The many int arguments in a row are easy to swap
  // without a compile error: type, discount, gems, common, rare, epic, tickets.
  auto bundle = [](const char* title, const char* id, float price, int type, int discount, int gems, int common,
                   int rare, int epic, int tickets, bool oneTime) {
    return BundleData(title, id, "", price, PriceBefore(price, discount), type, discount, gems, common, rare, epic,
                      tickets, /*isNoAdds=*/true, oneTime, "test");
  };
  menu::BundleDataList list;
  // Reading the first row: 1.99 at 60 percent off (4.99 before), type 0, 10000 gems, 5 rare chests
  // and 5 tickets. It is the only one marked as one-time.
  list.bundleDataList = std::vector<BundleData>{
      bundle("WELCOME PACK", "welcome_pack", 1.99f, 0, 60, 10000, 0, 5, 0, 5, true),
      bundle("NO ADS PACK", "no_ads_pack", 2.99f, 1, 80, 0, 0, 0, 0, 10, false),
      bundle("TICKET PACK", "ticket_pack", 9.99f, 2, 45, 50000, 10, 0, 0, 50, false),
      bundle("CHEST PACK", "chest_pack", 14.99f, 3, 24, 10000, 6, 6, 10, 0, false),
  };
  RemoteValues::SetBundleDataList(list);
}

void SetTicketDataList() {
  StoreTicketDataList list;
  list.storeTicketDataList = {
      {"ticket_offer_0", 1, 0, " 0, 0, 2, 30"},
      {"ticket_offer_1", 110, 0, "0, 0, 2, 30"},
      {"ticket_offer_2", 50, 20, "0, 0, 2, 30"},
  };
  RemoteValues::SetTicketDataList(list);
}

// ---------------------------------------------------------------- keys

void RegisterMainMenu(services::RemoteKeyRegistry& keys) {
  using services::kRemoteNonNegative;
  using services::kRemotePositive;
  using services::RemoteListKind;
  constexpr services::RemoteGroup g = services::RemoteGroup::MainMenu;
  // A reference to the file-wide object, not to a local, so the accessors below can keep it after
  // this function returns. They return references too, which lets the registry write into the
  // fields directly.
  auto& m = holders.mainMenu;
  keys.KeepBool(g, "daily-chests-rw_on", [&m]() -> bool& { return m.dailyRewardToggle; });
  // A level of 0 is allowed here, while the chest prices below must be above 0.
  keys.KeepInt(g, "daily-chests-rw_minimum-level", kRemoteNonNegative,
               [&m]() -> int& { return m.dailyRewardMinLevel; });
  keys.KeepInt(g, "shop_common-chest_price", kRemotePositive, [&m]() -> int& { return m.commonChestPrice; });
  keys.KeepInt(g, "shop_rare-chest_price", kRemotePositive, [&m]() -> int& { return m.rareChestPrice; });
  keys.KeepInt(g, "shop_epic-chest_price", kRemotePositive, [&m]() -> int& { return m.epicChestPrice; });
  // Level numbers pick the scene "B_LevelScene_{n-1}"; the map repairs entries it cannot use.
  keys.KeepText(g, "level_order", [&m]() -> std::string& { return m.mapLevelOrder; });
  // Cooldowns are waits in seconds. A wait longer than a day would outlast the strip itself,
  // which renews at each new day.
  constexpr services::RemoteRule kAtMostADay{"must be within 0..86400 seconds (a day)",
                                             [](double v) { return v >= 0 && v <= 86400; }};
  // The value stays one text, but the rule is meant for its entries: in "5,60,300,600" each number
  // lies within the day, and an entry of 86401 would break the rule.
  keys.KeepListText(g, "daily_rw_cooldown_times", RemoteListKind::Int, kAtMostADay,
                    [&m]() -> std::string& { return m.dailyRewardCooldownTimes; });

  // Reads the fields through the reference when the step runs, so it logs the values held then and
  // not those at registration.
  keys.Step(g, [&m] {
    auto line = [](const char* key, const std::string& value) {
      framework::QVDebug::Log(std::string(key) + ": " + value);
    };
    framework::QVDebug::Log("----- MAIN MENU REMOTE CONFIGS -----");
    line("daily-chests-rw_on", framework::ToText(m.dailyRewardToggle));
    line("daily-chests-rw_minimum-level", framework::ToText(m.dailyRewardMinLevel));
    line("shop_common-chest_price", framework::ToText(m.commonChestPrice));
    line("shop_rare-chest_price", framework::ToText(m.rareChestPrice));
    line("shop_epic-chest_price", framework::ToText(m.epicChestPrice));
    framework::QVDebug::Log("level_order: " + m.mapLevelOrder);
    // The parentheses matter: they give 36 dashes, while braces would make a text of two
    // characters.
    framework::QVDebug::Log(std::string(36, '-'));
  });
}

void RegisterShopOffers(services::RemoteKeyRegistry& keys) {
  constexpr services::RemoteGroup g = services::RemoteGroup::ShopOffers;
  // The functions that store these records take whatever they are given, nullopt included, which
  // then replaces the record held before. Readers must therefore allow for a missing record.
  keys.Json<StoreGemDataList>(g, "gem_offers_shop", CheckGems,
                              [](std::optional<StoreGemDataList> gems) { holders.gems = std::move(gems); });
  keys.Json<StoreTicketDataList>(g, "ticket_offers_shop", CheckTickets, [](std::optional<StoreTicketDataList> tickets) {
    holders.tickets = std::move(tickets);
  });
  // Both single bundles go through the same check as the entries of the bundle list.
  keys.Json<BundleData>(g, "weapon_bundle_content", CheckBundle,
                        [](std::optional<BundleData> b) { holders.legendaryWeaponBundle = std::move(b); });
  keys.Json<BundleData>(g, "unlock_everything_bundle_content", CheckBundle,
                        [](std::optional<BundleData> b) { holders.unlockEverythingBundle = std::move(b); });
}

}  // namespace

void RegisterRemoteKeys(services::RemoteKeyRegistry& keys) {
  using services::RemoteGroup;
  // Handed over as a function, so the registry decides when the built-in records are set. Each
  // call writes a different holder, so their order among themselves does not matter. The piggy
  // bank has no built-in record.
  keys.BuiltIns([] {
    SetMainMenuValues();
    SetGemOffersShop();
    SetLegendaryBundleData();
    SetUnlockEverythingBundleData();
    SetBundleDataList();
    SetTicketDataList();
  });
  keys.Json<menu::BundleDataList>(RemoteGroup::Bundles, "bundle_data_list", CheckBundleList,
                                  [](std::optional<menu::BundleDataList> list) { holders.bundles = std::move(list); });
  RegisterMainMenu(keys);
  RegisterShopOffers(keys);
  // Until a record is stored through this key or SetPiggyBankData(), piggyBankData() returns
  // nullopt.
  keys.Json<RemotePiggyBankData>(RemoteGroup::PiggyBank, "piggy_bank_data_list", CheckPiggy,
                                 [](std::optional<RemotePiggyBankData> data) { holders.piggyBankData = std::move(data); });
}

// ---------------------------------------------------------------- static properties

const menu::MainMenuRemoteValues& RemoteValues::MainMenuRemoteValues() { return holders.mainMenu; }
// Copies into the held object, so the registered accessors go on pointing at the current fields.
void RemoteValues::SetMainMenuRemoteValues(const menu::MainMenuRemoteValues& v) { holders.mainMenu = v; }

// The getters return references into the holder, so a later set or reset changes what a caller
// sees through them. Copy the record to keep it.
const std::optional<StoreGemDataList>& RemoteValues::GemDataList() { return holders.gems; }
const std::optional<StoreTicketDataList>& RemoteValues::TicketDataList() { return holders.tickets; }
const std::optional<menu::BundleDataList>& RemoteValues::BundleDataList() { return holders.bundles; }
const std::optional<BundleData>& RemoteValues::LegendaryWeaponBundle() { return holders.legendaryWeaponBundle; }
const std::optional<BundleData>& RemoteValues::UnlockEverythingBundle() { return holders.unlockEverythingBundle; }
// The setters replace the whole record, and nullopt clears it. They run no checks; those are tied
// to the JSON keys, so a caller has to pass sound values itself.
void RemoteValues::SetGemDataList(std::optional<StoreGemDataList> v) { holders.gems = std::move(v); }
void RemoteValues::SetTicketDataList(std::optional<StoreTicketDataList> v) { holders.tickets = std::move(v); }
void RemoteValues::SetBundleDataList(std::optional<menu::BundleDataList> v) { holders.bundles = std::move(v); }
void RemoteValues::SetLegendaryWeaponBundle(std::optional<BundleData> v) { holders.legendaryWeaponBundle = std::move(v); }
void RemoteValues::SetUnlockEverythingBundle(std::optional<BundleData> v) { holders.unlockEverythingBundle = std::move(v); }

const std::optional<RemotePiggyBankData>& RemoteValues::piggyBankData() { return holders.piggyBankData; }
void RemoteValues::SetPiggyBankData(std::optional<RemotePiggyBankData> v) { holders.piggyBankData = std::move(v); }

}  // namespace menu
