/*
 * Registers callbacks that write into a test's own locals, triggers reads and compares what the
 * callbacks left there. The order test hands its registry to a manager component and lets enabling
 * and an installed list drive the reads. The other two keep the registry local, listing its
 * entries or calling Read themselves. The engine in the fixture lasts for the whole test.
 */
#include "services/remote/remote_key_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/json_bind.h"
#include "services/remote/remote_config_manager.h"

namespace services {
namespace {

// 10 is a price no list below sends, so reading it back shows that the default survived the
// binding.
struct Offer {
  int price = 10;
};
void from_json(const nlohmann::json& j, Offer& o) { engine::GetIf(j, "price", o.price); }

std::string CheckOffer(const Offer& o) { return o.price < 0 ? "a price is negative" : ""; }

class RemoteKeyRegistryTest : public ::testing::Test {
 protected:
  void Install(std::vector<RemoteConfigData> list) { RemoteConfigs::SetRemoteConfigs(std::move(list)); }
  engine::test::TestEngine e;
};

// Registered out of order, read in the reader's group order: the groups read on enabling, then
// the built-ins, then every group on each installation.
TEST_F(RemoteKeyRegistryTest, TheReaderReadsGroupByGroupWhateverTheRegistrationOrder) {
  std::vector<std::string> seen;
  RemoteKeyRegistry keys;
  // Each callback owns a copy of its text but shares `seen`, so the vector ends up holding the
  // calls in the order they ran.
  auto note = [&seen](std::string what) { return [&seen, what] { seen.push_back(what); }; };
  keys.Step(RemoteGroup::ReviveHealth, note("revive health"));
  keys.Step(RemoteGroup::IncrementalPrices, note("prices 1"));
  keys.Step(RemoteGroup::RewardRules, note("reward rules"));
  keys.Step(RemoteGroup::IncrementalPrices, note("prices 2"));
  keys.Step(RemoteGroup::MainMenu, note("main menu"));
  keys.BuiltIns(note("built-ins"));
  keys.OnAwake([&seen](engine::Engine&) { seen.push_back("awake"); });

  engine::GameObject& o = e->CreateObject("Managers");
  // The registry moves into the component, so `keys` is not used after this. Awake and the first
  // reads run inside this call, which is why no frame is stepped before the check.
  o.AddComponent<RemoteConfigManager>(std::move(keys));
  EXPECT_EQ(seen, (std::vector<std::string>{"awake", "prices 1", "prices 2", "main menu", "built-ins"}));

  // Cleared so that the next comparison holds the installation alone. Even an empty list makes the
  // manager read every group, and the built-ins do not run again.
  seen.clear();
  Install({});
  EXPECT_EQ(seen, (std::vector<std::string>{"reward rules", "prices 1", "prices 2", "main menu", "revive health"}));
}

TEST_F(RemoteKeyRegistryTest, KeysAreListedInReadingOrderWithTheirModes) {
  RemoteKeyRegistry keys;
  keys.Json<Offer>(RemoteGroup::ShopOffers, "offer", CheckOffer, [](std::optional<Offer>) {});
  keys.Int(RemoteGroup::Revive, "count", 1, kRemoteAny, [](int) {});
  int kept = 0;
  // The explicit `int&` return type is needed: without it the lambda would return a copy, which
  // cannot serve as a reference to the current value.
  keys.KeepInt(RemoteGroup::MainMenu, "price", kRemotePositive, [&kept]() -> int& { return kept; });
  std::vector<std::string> names;
  std::vector<RemoteReadMode> modes;
  std::vector<bool> keeps;
  for (const RemoteKey* k : keys.Keys()) {
    names.push_back(k->key);
    modes.push_back(k->mode);
    keeps.push_back(k->keepsCurrent);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"count", "price", "offer"}));
  EXPECT_EQ(modes, (std::vector<RemoteReadMode>{RemoteReadMode::Int, RemoteReadMode::Int, RemoteReadMode::Json}));
  EXPECT_EQ(keeps, (std::vector<bool>{false, true, false}));
}

// A JSON record reaches its destination when present, bound and checked; otherwise the
// destination is told there is none (a refusal names the key), whatever it held before.
TEST_F(RemoteKeyRegistryTest, AJsonRecordIsHandedOnWhenItPassesItsCheckAndIsNoneOtherwise) {
  RemoteKeyRegistry keys;
  // Starts with a record whose price no case expects, so leftovers would show.
  std::optional<Offer> held = Offer{-1};
  int writes = 0;
  keys.Json<Offer>(RemoteGroup::ShopOffers, "offer", CheckOffer, [&](std::optional<Offer> o) {
    held = o;
    ++writes;
  });
  // Cases share `held` and alternate between a record and none, so a value left over from the case
  // before fails the next one.
  const struct {
    std::vector<RemoteConfigData> list;
    std::optional<int> price;  // none: no record
    const char* warning;       // null: none
  } cases[] = {
      {{{"offer", R"({"price": 3})"}}, 3, nullptr},
      {{}, std::nullopt, nullptr},
      {{{"offer", "{}"}}, 10, nullptr},  // a missing member keeps the record's own value
      {{{"offer", R"({"price": -4})"}}, std::nullopt, "'offer' rejected (a price is negative)"},
      {{{"offer", R"({"price": 5})"}}, 5, nullptr},
      {{{"offer", "[1]"}}, std::nullopt, "'offer' is not a JSON object"},
  };
  int reads = 0;
  for (const auto& c : cases) {
    // A fresh capture for each case, so an earlier refusal cannot satisfy a later check.
    engine::log::Capture log;
    Install(c.list);
    keys.Read(RemoteGroup::ShopOffers);
    ++reads;
    // One write per read, also when the record is absent or refused.
    EXPECT_EQ(writes, reads);
    EXPECT_EQ(held.has_value(), c.price.has_value());
    if (held && c.price) EXPECT_EQ(held->price, *c.price);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    } else {
      EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "offer"));
    }
  }
}

}  // namespace
}  // namespace services
