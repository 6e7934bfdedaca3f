/*
 * Checks the tent against a bare engine: its link to the player, the crush and repair of its mesh,
 * and the income text. The fixture builds the player first, then a tent whose model, mesh and
 * label are wired by hand, and steps once so the tests begin with components already started.
 */
#include "battle/tent.h"

#include <gtest/gtest.h>

#include "battle/player.h"
#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/core/test_support.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"

namespace battle {
namespace {

class TentTest : public ::testing::Test {
 protected:
  TentTest() {
    player = e->CreateObject("Player").AddComponent<Player>();
    e->Instantiate([&](engine::GameObject& g) {
      tent = g.AddComponent<Tent>();
      engine::GameObject& model = g.CreateChild("Model");
      mesh = model.AddComponent<engine::SkinnedMeshRenderer>();
      mesh->SetBlendShapes({"Crush"});
      tent->SkinnedMeshRenderer = mesh;
      tent->TentModel = &model;
      engine::GameObject& label = g.CreateChild("Text");
      label.AddComponent<engine::ui::Text>();
      // The label starts hidden, so finding it active later proves that UpgradeAnimation showed
      // it.
      label.SetActive(false);
      tent->floatingText = &label;
    }, nullptr, "Tent");
    e->Step();
  }
  engine::test::TestEngine e;
  Player* player = nullptr;
  Tent* tent = nullptr;
  engine::SkinnedMeshRenderer* mesh = nullptr;
};

TEST_F(TentTest, TheFirstTentBecomesThePlayersWalkingTarget) { EXPECT_EQ(player->tent.Get(), tent); }

TEST_F(TentTest, CrushAndRepairRunOnRealTimeWhileTheGameIsPaused) {
  e->SetGameTimeScale(0);
  tent->CrushTent();
  // At 60 frames a second, 40 frames last about 0.67 s, longer than the 0.5 s of kCrushSeconds, so
  // the weight has reached its end value.
  e->RunFrames(40);
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 80);
  tent->FixTent();
  e->RunFrames(40);
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 0);
}

TEST_F(TentTest, TheIncomeUpgradeShowsTheMultiplierAndHidesItself) {
  framework::GameEconomy::IncomeValue = 1.2f;
  tent->UpgradeAnimation();
  engine::GameObject& label = *tent->floatingText;
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(label.GetComponent<engine::ui::Text>()->text(), "Income X1.2");
  e->RunFrames(90);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace battle
