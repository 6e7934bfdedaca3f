// Thousands of malformed and random configuration lists, seeded so that a failure repeats:
// nothing may crash and every value the reader hands out must stay usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/enemy_stats.h"
#include "battle/enemy_stats_list.h"
#include "battle/remote_keys.h"
#include "battle/remote_values.h"
#include "battle/weapon_store_data_list.h"
#include "battle_ui/remote_keys.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/reward_choice_so.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "framework/extensions/convert_string.h"
#include "menu/map/start_map.h"
#include "menu/remote_values.h"
#include "scenes/remote_keys.h"
#include "services/analytics/user_journey_timings.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_configs.h"
#include "shared_ui/remote_keys.h"

namespace services {
namespace {

// The holders of each room, read as the reader's own used to be.
using Battle = battle::RemoteValues;
using BattleUi = battle_ui::RemoteValues;
using Menu = menu::RemoteValues;
using Rng = std::mt19937_64;
using List = std::vector<RemoteConfigData>;

// The record shape behind each JSON key: its list member (empty: a single record) and fields.
struct JsonShape {
  const char* key;
  // Must not be null: RandomJsonText reads its first character to choose between a list and a
  // single record.
  const char* listMember;
  std::vector<const char*> fields;
  const char* innerList = nullptr;  // a nested list member of each element
  std::vector<const char*> innerFields = {};
};

// RandomList walks these in order and draws from the generator for each, so adding or moving an
// entry changes all the lists that follow for the same seed.
const std::vector<JsonShape>& Shapes() {
  static const std::vector<JsonShape> shapes = {
      {"gem_offers_shop", "storeGemDataList", {"productKey", "gemAmount", "price", "priceBeforeDiscount", "percentage", "spriteIndex"}},
      {"ticket_offers_shop", "storeTicketDataList", {"productKey", "ticketAmount", "percentage", "timeString"}},
      {"bundle_data_list", "bundleDataList", {"title", "discount", "gemAmount", "ticketAmount", "price", "isOneTimePurchase", "chestEpicAmount"}},
      {"weapon_bundle_content", "", {"title", "discount", "gemAmount", "ticketAmount", "price", "isNoAdds"}},
      {"unlock_everything_bundle_content", "", {"title", "discount", "ticketAmount", "chestRareAmount", "priceBeforeDiscount"}},
      {"reward-list", "RewardChoiceList", {"Key", "MinimumWaveAppear", "MinimumLevelAppear", "RewardCooldownInterval", "MaximumHealthRate", "MaximumMoneyValue"}},
      {"enemy-stat-list", "EnemyStats", {"Health", "Speed", "Damage", "Level", "GoldDrop", "XpDrop"}},
      {"weapon-ingame-data-list", "weaponInGameStatDataList", {}, "weaponInGameStatDataList", {"power", "lenght"}},
      {"weapon-price-data-list", "WeaponPriceDataList", {"tag"}, "WeaponPriceList", {"gemPrice", "requiredCount"}},
      {"piggy_bank_data_list", "", {"productID", "active", "minGem", "maxGem", "startColor"}, "thresholds", {"thresholdValue", "multiplierValue", "color"}},
  };
  return shapes;
}

const std::vector<std::string>& ScalarKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {
        "merge-incremental-base-price", "merge-incremental-increase-amount", "add-fellow-incremental-base-price",
        "add-fellow-incremental-increase-amount", "income-incremental-base-price", "income-incremental-increase-amount",
        "incremental-button-add-fellow-rw-duration", "incremental-button-merge-rw-duration",
        "fire-wall-effect-duration", "boomerang-effect-duration", "arrow-effect-duration", "stun-effect-duration",
        "thunder-effect-duration", "xp_amount", "one-more-fellow-rw_on", "one-more-skill-rw_on",
        "skill_health_percent", "double-speed-button-rw_on", "double-speed-effect-duration",
        "double-speed-button-rw_remain-time", "skill_coin_amount", "daily-chests-rw_on",
        "daily-chests-rw_minimum-level", "shop_common-chest_price", "shop_rare-chest_price", "shop_epic-chest_price",
        "level_order", "daily_rw_cooldown_times", "gem-amount-defeat", "gem-amount-success", "rw-gem-amount-defeat",
        "rw-gem-amount-success", "common-chest-reward-percentage", "rare-chest-reward-percentage",
        "epic-chest-reward-percentage", "rate-us-timer-duration", "rate-us-delay", "regular-inter-timer-duration",
        "regular-inter-delay", "first-inter-timer-duration", "first-inter-delay", "inter-shown-after-revive",
        "inter-shown-after-skill-choice-rw", "revive-rw_on", "revive-rw_timer", "revive-rw_minimum-level",
        "revive_health_percentage"};
    // Adds 3 x 3 x 3 = 27 keys to the ones above, such as common_chest_rare_card_range_max.
    for (const char* c : {"common", "rare", "epic"})
      for (const char* card : {"common", "rare", "epic"})
        for (const char* kind : {"_possibility", "_range", "_range_max"})
          k.push_back(std::string(c) + "_chest_" + card + "_card" + kind);
    return k;
  }();
  return keys;
}

// Gives 0 to n - 1, so n must be positive: zero would divide by zero. That is why callers picking
// a position in a text pass its size + 1.
int Pick(Rng& r, int n) { return static_cast<int>(r() % static_cast<std::uint64_t>(n)); }
bool Chance(Rng& r, int percent) { return Pick(r, 100) < percent; }

// Mixes plain numbers with texts that strain a parser: surrounding spaces, signs, fractions,
// exponents and values outside the range of the usual types.
std::string RandomNumberText(Rng& r) {
  switch (Pick(r, 12)) {
    case 0: return "0";
    case 1: return std::to_string(Pick(r, 100));
    case 2: return std::to_string(-Pick(r, 1000));
    case 3: return std::to_string(Pick(r, 100000));
    case 4: return "99999999999999999999999999";
    // One below the smallest 32-bit int.
    case 5: return "-2147483649";
    case 6: return std::to_string(Pick(r, 1000) / 7.0);
    // Exponents run from 0 to 399: from 1e39 on the value no longer fits a float, from 1e309 on
    // not even a double.
    case 7: return "1e" + std::to_string(Pick(r, 400));
    case 8: return " " + std::to_string(Pick(r, 50) + 1) + " ";
    case 9: return "0." + std::to_string(Pick(r, 1000));
    case 10: return "-0.0";
    default: return std::to_string(Pick(r, 10) + 1) + ".5e-3";
  }
}

std::string RandomListText(Rng& r) {
  std::string s;
  int n = Pick(r, 8);
  for (int i = 0; i < n; ++i) {
    if (i) s += Chance(r, 30) ? ", " : ",";
    // One element in ten is left empty, which gives texts like "5,,7" or a trailing comma. With n
    // = 0 the whole text is empty.
    s += Chance(r, 10) ? "" : RandomNumberText(r);
  }
  return s;
}

std::string RandomBytes(Rng& r) {
  std::string s;
  int n = Pick(r, 40);
  // Any byte can come up, including zero and sequences that are not valid UTF-8. Such text is used
  // only as a raw key or value and never goes into a JSON value, because dump() throws on invalid
  // UTF-8.
  for (int i = 0; i < n; ++i) s += static_cast<char>(Pick(r, 256));
  return s;
}

nlohmann::json RandomJsonValue(Rng& r, int depth);

nlohmann::json RandomScalarJson(Rng& r) {
  switch (Pick(r, 10)) {
    case 0: return nullptr;
    case 1: return Chance(r, 50);
    case 2: return "text";
    // Finite as a double but far too large for a float or an int, so a careless narrowing shows
    // up.
    case 3: return 1e300;
    case 4: return -1e300;
    case 5: return static_cast<std::int64_t>(r());
    case 6: return std::uint64_t{18446744073709551615ull};
    case 7: return Pick(r, 200) - 50;
    case 8: return Pick(r, 1000) / 100.0;
    default: return 0;
  }
}

nlohmann::json RandomJsonValue(Rng& r, int depth) {
  // Depth drops by one per nested container and zero forces a scalar, so the recursion ends. Above
  // zero, 60 in 100 values are scalars and the rest split evenly between arrays and objects.
  if (depth <= 0 || Chance(r, 60)) return RandomScalarJson(r);
  if (Chance(r, 50)) {
    nlohmann::json a = nlohmann::json::array();
    for (int i = Pick(r, 4); i > 0; --i) a.push_back(RandomJsonValue(r, depth - 1));
    return a;
  }
  nlohmann::json o = nlohmann::json::object();
  // Only the names m0, m1 and m2 exist, so of up to three members some may share a name, and the
  // later one replaces the earlier.
  for (int i = Pick(r, 4); i > 0; --i) o["m" + std::to_string(Pick(r, 3))] = RandomJsonValue(r, depth - 1);
  return o;
}

// A value for a field: mostly plausible numbers, sometimes any JSON at all.
nlohmann::json RandomField(Rng& r, const char* name) {
  std::string n = name;
  if (n == "color" || n == "startColor") {
    // Red is -1, 0 or 1, so a third of these colours have a negative channel.
    nlohmann::json c = {{"r", Pick(r, 3) - 1}, {"g", 0.5}, {"b", 1}, {"a", 1}};
    return Chance(r, 80) ? c : RandomJsonValue(r, 2);
  }
  if (Chance(r, 15)) return RandomJsonValue(r, 2);
  // Half of these are "double_speed", the others k0 to k4. The test registers rewards for
  // double_speed, k1 and k2, so a reward record can hit a known key or, with k0, k3 or k4, an
  // unknown one.
  if (n == "title" || n == "productKey" || n == "Key" || n == "tag" || n == "productID" || n == "timeString")
    return Chance(r, 50) ? "double_speed" : "k" + std::to_string(Pick(r, 5));
  if (n == "active" || n == "isNoAdds" || n == "isOneTimePurchase") return Chance(r, 50);
  // Fractions below 1 also land in fields that count things, such as gemAmount.
  if (Chance(r, 20)) return Pick(r, 1000) / 1000.0;
  // The range is -30 to 229, so negative amounts and discounts of 100 or more are common enough to
  // test the reader's limits.
  return Pick(r, 260) - 30;
}

// Each field is left out one time in five and the inner list about one in seven, so the reader
// also meets incomplete records. An inner list that is present may still be empty.
nlohmann::json RandomRecord(Rng& r, const JsonShape& s) {
  nlohmann::json o = nlohmann::json::object();
  for (const char* f : s.fields)
    if (Chance(r, 80)) o[f] = RandomField(r, f);
  if (s.innerList && Chance(r, 85)) {
    nlohmann::json inner = nlohmann::json::array();
    for (int i = Pick(r, 5); i > 0; --i) {
      nlohmann::json e = nlohmann::json::object();
      for (const char* f : s.innerFields)
        if (Chance(r, 85)) e[f] = RandomField(r, f);
      inner.push_back(e);
    }
    o[s.innerList] = inner;
  }
  return o;
}

std::string RandomJsonText(Rng& r, const JsonShape& s) {
  nlohmann::json top;
  if (Chance(r, 15)) {
    top = RandomJsonValue(r, 3);
  } else if (*s.listMember) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = Pick(r, 6); i > 0; --i) list.push_back(Chance(r, 90) ? RandomRecord(r, s) : RandomJsonValue(r, 2));
    // The JSON library turns a braced list of pairs that start with a string into an object, so
    // this is one member holding the list, not an array of arrays.
    top = {{s.listMember, list}};
  } else {
    top = RandomRecord(r, s);
  }
  std::string text = top.dump();
  // Seven texts in ten stay valid JSON, so the reader's checks on values get as much work as its
  // parser.
  switch (Pick(r, 10)) {
    // The cut may fall anywhere from 0, which leaves nothing, to the full length, which leaves the
    // text whole.
    case 0: return text.substr(0, static_cast<std::size_t>(Pick(r, static_cast<int>(text.size()) + 1)));  // cut off
    // The literal has eight characters, so Pick(r, 8) never reaches its terminating zero. A
    // position equal to the size appends.
    case 1: text.insert(static_cast<std::size_t>(Pick(r, static_cast<int>(text.size()) + 1)), 1, "{}[],:\"x"[Pick(r, 8)]);
            return text;
    case 2: return RandomBytes(r);
    default: return text;
  }
}

// The text does not depend on the key it is for: a price may receive a list, a flag a number, and
// a list a JSON object.
std::string RandomScalarText(Rng& r) {
  switch (Pick(r, 8)) {
    case 0: return Chance(r, 50) ? "true" : "FaLsE";
    case 1: return Chance(r, 50) ? "1" : "yes";
    case 2: return RandomListText(r);
    case 3: return RandomBytes(r);
    case 4: return "";
    case 5: return "{\"a\": 1}";
    default: return RandomNumberText(r);
  }
}

List RandomList(Rng& r) {
  List l;
  // A quarter of the keys are missing from each list, so the values must also be usable when
  // nothing was sent for them.
  for (const std::string& k : ScalarKeys())
    if (!Chance(r, 25)) l.push_back({k, RandomScalarText(r)});
  for (const JsonShape& s : Shapes())
    if (!Chance(r, 25)) l.push_back({s.key, RandomJsonText(r, s)});
  for (int i = Pick(r, 4); i > 0; --i) {  // duplicates and strangers
    // The repeated key gets a scalar text even when it belongs to a JSON record, so one list can
    // hold both a good and a wrong value for the same key.
    if (!l.empty() && Chance(r, 50)) l.push_back({l[static_cast<std::size_t>(Pick(r, static_cast<int>(l.size())))].key, RandomScalarText(r)});
    else l.push_back({RandomBytes(r), RandomScalarText(r)});
  }
  // After the shuffle a duplicate can come before or after its original, so neither first nor last
  // is reliably the well-formed one.
  std::shuffle(l.begin(), l.end(), r);
  return l;
}

// Parses the text again with the project's own converter, since the reader hands it on as text.
// Unparsable and empty lists fail; "5,0" passes with min 0 but not with min 1.
bool IntList(const std::string& text, int min) {
  auto l = framework::ConvertString::ToInt(text);
  if (!l || l->empty()) return false;
  for (int v : *l)
    if (v < min) return false;
  return true;
}

bool FloatList(const std::string& text, float min) {
  auto l = framework::ConvertString::ToFloat(text);
  if (!l || l->empty()) return false;
  // Written as a negated >= so that NaN fails too: v < min is false for NaN and would let it pass.
  for (float v : *l)
    if (!(v >= min)) return false;
  return true;
}

bool Discount(int d) { return d >= 0 && d < 100; }

// Checks the values behind the static readers and the objects held in m. The ASSERT macros return
// from the function at the first failure, which is why it is void and its caller has to ask
// whether it failed.
void ExpectUsable(const scenes::RemoteAssets& m) {
  // The casts to the base give the three pointers one type, which a braced list in a range-for
  // needs.
  for (const battle_ui::IncrementalStat* s : {static_cast<const battle_ui::IncrementalStat*>(&BattleUi::MergeIncrementalStat()),
                                               static_cast<const battle_ui::IncrementalStat*>(&BattleUi::AddIncrementalStat()),
                                               static_cast<const battle_ui::IncrementalStat*>(&BattleUi::IncomeIncrementalStat())}) {
    // A price may stay flat, but it may not start at zero or go down.
    ASSERT_GT(s->BasePrice, 0);
    ASSERT_GE(s->IncreaseAmount, 0);
  }
  const battle::SkillEffectRemoteValues& sk = Battle::SkillEffectRemoteValues();
  const battle::PromptRemoteValues& p = Battle::PromptRemoteValues();
  for (float d : {BattleUi::RwAddButtonDuration(), BattleUi::RwMergeButtonDuration(), Battle::RwReviveTimer(),
                  sk.ValueSkillEffectFireWallDuration(), sk.ValueSkillEffectBoomerangDuration(),
                  sk.ValueSkillEffectArrowDuration(), sk.ValueSkillEffectStunDuration(),
                  sk.ValueSkillEffectThunderDuration(), p.valueDoubleSpeedEffectDuration,
                  p.valueDoubleSpeedButtonRemainTime, BattleUi::ReviveHealth()})
    ASSERT_GT(d, 0);
  ASSERT_TRUE(IntList(p.valueXpAmount, 1)) << p.valueXpAmount;
  ASSERT_TRUE(IntList(p.valueCoinAmount, 0)) << p.valueCoinAmount;
  ASSERT_TRUE(FloatList(p.valueSkillHealthPercent, 0)) << p.valueSkillHealthPercent;

  const menu::MainMenuRemoteValues& mm = Menu::MainMenuRemoteValues();
  ASSERT_GT(mm.commonChestPrice, 0);
  ASSERT_GT(mm.rareChestPrice, 0);
  ASSERT_GT(mm.epicChestPrice, 0);
  ASSERT_GE(mm.dailyRewardMinLevel, 0);
  // The map's order is handed on as text; the map's own repair gives an order it can play.
  for (int level : menu::StartMap::ParseLevelOrder(mm.mapLevelOrder, 22)) ASSERT_TRUE(level >= 1 && level <= 21) << mm.mapLevelOrder;
  ASSERT_TRUE(IntList(mm.dailyRewardCooldownTimes, 0)) << mm.dailyRewardCooldownTimes;

  const battle_ui::EndGameRemoteValues& eg = BattleUi::EndGameRemoteValues();
  ASSERT_GE(eg.GemAmountDefeat, 0);
  ASSERT_GE(eg.RwGemAmountSuccess, 0);
  // The same amounts are also kept in objects of their own; these must follow each new list and
  // not hold the values of an earlier one.
  ASSERT_EQ(m.battleUi->gemAmountSuccess->Value, eg.GemAmountSuccess);
  ASSERT_EQ(m.battleUi->rwGemAmountDefeat->Value, eg.RwGemAmountDefeat);
  for (float c : {eg.ChestPercentageCommon, eg.ChestPercentageRare, eg.ChestPercentageEpic}) ASSERT_TRUE(c >= 0 && c <= 1);

  // The maximum must lie strictly above the minimum: 0 and 1 pass, 1 and 1 do not. The lists draw
  // the texts for each card independently, so badly ordered pairs do arrive.
  for (const auto& so : m.sharedUi->_cardProbabilitySos)
    for (const shared_ui::CardProbability& row : so->cardProbability) {
      ASSERT_TRUE(row.Percentage >= 0 && row.Percentage <= 1);
      ASSERT_GE(row.MinCount, 0);
      ASSERT_GT(row.MaxCount, row.MinCount);
    }

  ASSERT_GT(UserJourneyTimings::RateUsTimerDuration(), 0);
  ASSERT_GT(UserJourneyTimings::FirstInterTimerDuration(), 0);
  ASSERT_GE(UserJourneyTimings::RateUsDelay(), 0);
  ASSERT_GE(UserJourneyTimings::FirstInterDelay(), 0);
  // Checked apart from the loops below, which would pass without looking at anything if a list
  // were empty.
  ASSERT_FALSE(UserJourneyTimings::RegularInterTimerDuration().empty());
  ASSERT_FALSE(UserJourneyTimings::RegularInterDelay().empty());
  for (int d : UserJourneyTimings::RegularInterTimerDuration()) ASSERT_GT(d, 0);
  for (int d : UserJourneyTimings::RegularInterDelay()) ASSERT_GE(d, 0);

  // Record holders may be none (their users fall back); what they hold is usable.
  if (const auto& gems = Menu::GemDataList())
    for (const menu::StoreGemData& g : gems->storeGemDataList) {
      ASSERT_GE(g.gemAmount, 0);
      ASSERT_TRUE(Discount(g.percentage));
    }
  if (const auto& tickets = Menu::TicketDataList())
    for (const menu::StoreTicketData& t : tickets->storeTicketDataList) {
      ASSERT_GE(t.ticketAmount, 0);
      ASSERT_TRUE(Discount(t.percentage));
    }
  // Two things may be absent here, the holder and the list inside it. A list that is present must
  // have at least one bundle.
  if (const auto& bundles = Menu::BundleDataList(); bundles && bundles->bundleDataList) {
    ASSERT_FALSE(bundles->bundleDataList->empty());
    for (const menu::BundleData& b : *bundles->bundleDataList) {
      ASSERT_TRUE(Discount(b.discount));
      ASSERT_GE(b.ticketAmount, 0);
    }
  }
  // Each big points at a holder, so the first * reaches the holder, which may be empty, and ->
  // then reaches its record.
  for (const auto* big : {&Menu::LegendaryWeaponBundle(), &Menu::UnlockEverythingBundle()})
    if (*big) ASSERT_TRUE(Discount((*big)->discount));

  for (const auto& e : m.battle->enemyStatSOList) {
    ASSERT_GT(e->Health, 0);
    ASSERT_GE(e->Speed, 0);
    ASSERT_GE(e->Damage, 0);
    ASSERT_GE(e->XpDrop, 0);
  }
  for (const auto& w : m.battle->_weaponStoreDataList->WeaponInGameStatDataList)
    for (const battle::WeaponInGameLevel& l : w->WeaponLevelData) {
      ASSERT_GE(l.power, 0);
      ASSERT_GT(l.length, 0);
    }
  for (const auto& w : m.battle->_weaponStoreDataList->WeaponStoreDatas) {
    // An empty price list would also slip through the loop below unchecked.
    ASSERT_FALSE(w->weaponPriceList.empty());
    for (const battle::WeaponPrice& pr : w->weaponPriceList) {
      ASSERT_GE(pr.gemPrice, 0);
      ASSERT_GE(pr.requiredCount, 0);
    }
  }
  if (const auto& piggy = Menu::piggyBankData()) {
    ASSERT_GE(piggy->minGem, 0);
    // The two limits are drawn independently, so a list may well carry a maximum below its
    // minimum; the reader must not pass that on.
    ASSERT_GE(piggy->maxGem, piggy->minGem);
    for (const menu::PiggyBankThresholdData& t : piggy->thresholds) ASSERT_GT(t.multiplierValue, 0);
  }
  for (const auto& so : m.battleUi->rewardChoiceSoList) ASSERT_TRUE(so);
}

TEST(RemoteConfigFuzzTest, MalformedAndRandomListsLeaveEveryValueUsable) {
  engine::test::TestEngine e;
  engine::GameObject& o = e->CreateObject("Managers");
  // Keep this order: the object stays inactive while the manager is added and the records are
  // built, and is switched on once m is filled and before the first list is set.
  o.SetActive(false);
  scenes::RemoteAssets m;
  scenes::AddRemoteConfigManager(o, &m);
  for (int i = 0; i < 4; ++i) {
    auto stats = std::make_shared<battle::EnemyStats>();
    stats->Health = 50;
    m.battle->enemyStatSOList.push_back(stats);
  }
  m.battle->_weaponStoreDataList = std::make_shared<battle::WeaponStoreDataList>();
  // Three weapons, each with two prices and three levels of its own; every pass makes new objects,
  // so a change to one weapon cannot show in another.
  for (int i = 0; i < 3; ++i) {
    auto store = std::make_shared<battle::WeaponStoreData>();
    store->weaponPriceList = {{10, 1}, {20, 2}};
    m.battle->_weaponStoreDataList->WeaponStoreDatas.push_back(store);
    auto stat = std::make_shared<battle::WeaponInGameStatData>();
    stat->WeaponLevelData = {{1, 1, {}}, {2, 2, {}}, {3, 3, {}}};
    m.battle->_weaponStoreDataList->WeaponInGameStatDataList.push_back(stat);
  }
  for (const char* key : {"double_speed", "k1", "k2"}) {
    auto so = std::make_shared<battle_ui::RewardChoiceSO>();
    so->RewardChoice.Key = key;
    m.battleUi->rewardChoiceSoList.push_back(so);
  }
  o.SetActive(true);

  // One generator feeds all the lists, so list 17 can be repeated only by generating 0 to 16
  // first, and an extra draw anywhere changes everything after it.
  Rng rng(0x5eed2106);
  int raised = 0;
  engine::Subscription<> count(RemoteConfigs::OnRemoteConfigLoaded, [&] { ++raised; });
  constexpr int kLists = 3000;
  for (int i = 0; i < kLists; ++i) {
    SCOPED_TRACE("list " + std::to_string(i));
    // The manager and its records are not rebuilt between lists, so each list is applied on top of
    // what the earlier ones left behind.
    RemoteConfigs::SetRemoteConfigs(RandomList(rng));
    ExpectUsable(m);
    // A failed ASSERT leaves only ExpectUsable. Without this return the loop would run on and
    // could repeat the same failure for thousands of lists.
    if (HasFatalFailure()) return;
  }
  // The event must be raised once per list, however broken its content: 3000 lists, 3000 calls.
  EXPECT_EQ(raised, kLists);
}

}  // namespace
}  // namespace services
