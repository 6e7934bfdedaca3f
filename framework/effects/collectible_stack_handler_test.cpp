/*
 * Drives a real handler inside a test engine, frame by frame, and checks its list, positions and
 * tweens. The fixture builds an anchor, a handler and a prefab, and counts update events. The
 * frame counts assume 60 frames a second, so an addition wait of 0.08 s ends within 5 frames.
 */
#include "framework/effects/collectible_stack_handler.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/tween/tween_system.h"

namespace framework {
namespace {

using engine::GameObject;
using engine::Vector3;

struct StackTest : ::testing::Test {
  engine::test::TestEngine e;
  GameObject* anchor = nullptr;
  CollectibleStackHandler* stack = nullptr;
  int updates = 0;
  void SetUp() override {
    anchor = &e->CreateObject("hand");
    anchor->transform().SetPosition({0, 1, 0});
    // The fields are filled inside the creation callback because Awake derives wayVector from
    // CollectWay.
    GameObject& g = e->Instantiate([&](GameObject& o) {
      auto* s = o.AddComponent<CollectibleStackHandler>();
      s->initTransform = anchor;
      s->CollectWay = CollectWay::up;
      s->stackObject = [](GameObject& item) {
        auto* so = item.AddComponent<StackObject>();
        so->modelHolder = &item.CreateChild("model");
      };
    });
    stack = g.GetComponent<CollectibleStackHandler>();
    stack->OnStackListUpdated.Subscribe([this] { ++updates; });
  }
};

TEST_F(StackTest, AddingTakesEightyMillisecondsOfRealTimeEach) {
  EXPECT_EQ(stack->wayVector, Vector3(0, 1, 0));
  // With game time stopped, objects can still appear because the addition wait uses real time.
  e->SetGameTimeScale(0);
  stack->AddCollectableAsync(3);
  EXPECT_EQ(stack->count(), 1);  // the first at once
  e->RunFrames(5);
  EXPECT_EQ(stack->count(), 2);
  e->RunFrames(5);
  EXPECT_EQ(stack->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stack->stackList[i]->stackIndex(), i);
  // One update event per added object.
  EXPECT_EQ(updates, 3);
}

TEST_F(StackTest, ASecondAdditionCancelsTheRestOfTheFirst) {
  stack->AddCollectableAsync(5);
  e->RunFrames(5);
  EXPECT_EQ(stack->count(), 2);
  stack->AddCollectableAsync(1);
  // Long enough for the cancelled objects to have appeared: 2 from the first call plus 1 gives 3,
  // where an uncancelled first call would have led to 6.
  e->RunFrames(60);
  EXPECT_EQ(stack->count(), 3);
}

TEST_F(StackTest, ObjectsSettleAtTheirSpacingAboveTheAnchor) {
  stack->AddCollectableAsync(3);
  // Two seconds cover both the additions and the smoothed approach to the resting places at
  // heights 1, 2.2 and 3.4.
  e->RunFrames(120);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(Vector3::Distance(stack->stackList[i]->transform().position(), Vector3(0, 1 + 1.2f * i, 0)), 0, 0.02f)
        << i;
  // A move of the anchor reaches the top later than the bottom.
  anchor->transform().SetPosition({2, 1, 0});
  // Each frame closes about a sixth of the gap. After three, the bottom object is near x = 0.84
  // while the top one, following two others, is near 0.07.
  e->RunFrames(3);
  float bottom = stack->stackList[0]->transform().position().x;
  float top = stack->stackList[2]->transform().position().x;
  EXPECT_GT(bottom, top);
  EXPECT_NEAR(stack->LastCollectablePos().x, top, 1e-6f);
}

TEST_F(StackTest, RemovingFromAnIndexLeavesTheUpperObjectsLoose) {
  stack->AddCollectableAsync(5);
  e->RunFrames(40);
  ASSERT_EQ(stack->count(), 5);
  // Copied handles let the test see whether objects still exist after they have left the list.
  std::vector<engine::Ref<StackObject>> all = stack->stackList;
  stack->RemoveAtFromGivenIndexOfList(2);
  // The step lets any pending destruction take effect, so the checks on the handles mean
  // something.
  e->Step();
  EXPECT_EQ(stack->count(), 2);
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(all[i]) << i;  // still in the scene

  stack->RemoveAtFromGivenIndexOfList(7);  // above the top: nothing
  EXPECT_EQ(stack->count(), 2);
  stack->RemoveAtFromGivenIndexOfList(1);  // the top: destroyed
  e->Step();
  EXPECT_EQ(stack->count(), 1);
  EXPECT_FALSE(all[1]);

  engine::log::Capture cap;
  stack->RemoveAtGivenIndexOfList(3);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "no stack object at 3"));
  stack->RemoveAtGivenIndexOfList(0);
  e->Step();
  EXPECT_EQ(stack->count(), 0);
  EXPECT_FALSE(all[0]);
}

TEST_F(StackTest, WaveRunsFromTheTopDown) {
  stack->AddCollectableAsync(30);
  // The last of 30 objects arrives after 29 waits of 5 frames, which is 145 frames.
  e->RunFrames(200);
  ASSERT_EQ(stack->count(), 30);
  stack->DoMexicanWave();
  auto& tweens = engine::TweenSystem::Of(*e);
  auto& topModel = stack->stackList[29]->model();
  auto& bottomModel = stack->stackList[0]->model();
  // isMexicanWaveOn is left false, so the additions start no wave and the explicit call accounts
  // for the single tween.
  ASSERT_EQ(tweens.TweensOf(bottomModel.gameObject()).size(), 1u);
  EXPECT_NEAR(tweens.TweensOf(bottomModel.gameObject())[0].Delay(), 29.f / 15, 1e-5f);
  EXPECT_NEAR(tweens.TweensOf(topModel.gameObject())[0].Delay(), 0, 1e-6f);
  // Ten frames are about 0.167 s: the top model is just past its 0.15 s peak, while the bottom one
  // still waits out its 1.93 s delay.
  e->RunFrames(10);  // the top one swells first
  EXPECT_GT(topModel.localScale().x, 1.05f);
  EXPECT_FLOAT_EQ(bottomModel.localScale().x, 1);
}

}  // namespace
}  // namespace framework
