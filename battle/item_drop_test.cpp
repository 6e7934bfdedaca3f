/*
 * Checks which tier a drop takes, drops without tiers or amounts, and a pickup's wait, flight and
 * payment. The fixture makes a player and an ItemDrop with a linear half-second flight, then steps
 * a frame so that Start runs. Path position, income and money are static and outlive a single
 * test, so tests set the ones they depend on.
 */
#include "battle/item_drop.h"

#include <gtest/gtest.h>

#include "battle/gold.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "framework/economy/game_economy.h"

namespace battle {
namespace {

class ItemDropTest : public ::testing::Test {
 protected:
  ItemDropTest() {
    player = e->CreateObject("Player").AddComponent<Player>();
    e->Instantiate([&](engine::GameObject& g) {
      drop = g.AddComponent<ItemDrop>();
      drop->collectDuration = 0.5f;
      drop->collectAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
      // Listed out of order, so the tier test passes only if Start has sorted them.
      for (int value : {100, 5, 20}) drop->goldSpriteList.push_back({value, Tier(value)});
    }, nullptr, "ItemDrop");
    e->Step();
    PatrolMovement::PlayerPathPosition = 0.5f;  // the hero is far from every pickup
  }
  // A pickup template that names its tier.
  static engine::Prefab Tier(int value) {
    return [value](engine::GameObject& o) {
      o.AddComponent<Gold>();
      // The tag shows a test which tier's template was built.
      o.SetTag("tier" + std::to_string(value));
    };
  }
  std::vector<Gold*> Golds() { return e->FindObjectsOfType<Gold>(); }

  engine::test::TestEngine e;
  Player* player = nullptr;
  ItemDrop* drop = nullptr;
};

TEST_F(ItemDropTest, TheTierIsTheFirstAboveTheDropAndThePickupKeepsTheDrop) {
  engine::log::Capture log;
  struct Case {
    int drop;
    const char* tier;
    bool nullGold;
  };
  // 20 is not below 20 and so moves up to tier 100, while 150 is above every tier and falls back
  // to the lowest with an error.
  const Case cases[] = {{20, "tier100", false}, {4, "tier5", false}, {19, "tier20", false}, {150, "tier5", true}};
  for (const Case& c : cases) {
    log.Clear();
    drop->DropGold(c.drop, {0, 0, 0});
    auto golds = Golds();
    ASSERT_FALSE(golds.empty());
    Gold* g = golds.back();
    EXPECT_EQ(g->gameObject().tag(), c.tier) << c.drop;
    EXPECT_EQ(g->Value(), c.drop);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "NULLL GOLD"), c.nullGold) << c.drop;
    // Removed before the next case, so that each case looks at its own pickup.
    e->Destroy(&g->gameObject());
    e->Step();
  }
}

TEST_F(ItemDropTest, NoTiersIsLoggedAndLeavesNoPickup) {
  engine::log::Capture log;
  drop->goldSpriteList.clear();
  EnemyStats stats;
  stats.GoldDrop = 5;
  stats.XpDrop = 3;
  engine::GameObject& at = e->CreateObject("At");
  drop->DropItem(stats, at.transform());
  EXPECT_TRUE(Golds().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no gold tiers"));
  EXPECT_EQ(player->SkillPoint(), 3);  // the experience still comes
}

TEST_F(ItemDropTest, ZeroDropsGiveNothing) {
  EnemyStats stats;
  engine::GameObject& at = e->CreateObject("At");
  drop->DropItem(stats, at.transform());
  EXPECT_TRUE(Golds().empty());
  EXPECT_EQ(player->SkillPoint(), 0);
}

TEST_F(ItemDropTest, APickupWaitsForTheHeroThenFliesAndPaysTheTruncatedIncome) {
  framework::GameEconomy::IncomeValue = 1.2f;
  framework::GameEconomy::SetInGameMoney(0);
  engine::GameObject& cart = e->CreateObject("Cart");
  cart.transform().SetPosition({10, 0, 0});
  drop->DropGold(7, {0, 0, 0});
  Gold* gold = Golds().front();
  // No DollyManager exists here, so the drop found no cart and the target is set by hand.
  gold->PlayerTf = &cart;
  // Twice the flight time, so a pickup that started too early would already have paid.
  e->RunFrames(60);
  EXPECT_FALSE(gold->IsPicked());
  EXPECT_EQ(framework::GameEconomy::InGameMoney(), 0);
  // The distance of 0.005 is inside the default collect range of 0.01.
  PatrolMovement::PlayerPathPosition = 0.005f;  // the hero passes (pickup at 0 without a path)
  // Fifteen frames are 0.25 of the 0.5 seconds, so the pickup is halfway when the cart moves on.
  e->RunFrames(15);
  EXPECT_TRUE(gold->IsPicked());
  PatrolMovement::PlayerPathPosition = 0.5f;  // a pickup in flight keeps flying
  cart.transform().SetPosition({20, 0, 0});
  // The Ref empties when the pickup is destroyed, whereas the plain pointer would be left
  // dangling.
  engine::Ref<Gold> ref = gold;
  e->RunFrames(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(framework::GameEconomy::InGameMoney(), 8);  // 8.4 truncated
}

}  // namespace
}  // namespace battle
