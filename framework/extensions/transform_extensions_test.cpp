/*
 * Builds small object trees in a test engine and checks the transform helpers on them, then checks
 * the KeepAlive and SelfDestroy components across a scene load. Destroying and loading take effect
 * as frames run, so those tests step the engine before they look at the result.
 */
#include "framework/extensions/transform_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "framework/core/keep_alive.h"
#include "framework/core/self_destroy.h"

namespace framework {
namespace {

TEST(TransformExtensionsTest, DestroyChildrenSparesTheIgnoredNames) {
  engine::test::TestEngine e;
  engine::GameObject& parent = e->CreateObject("parent");
  parent.CreateChild("a");
  parent.CreateChild("keep");
  // A child with a child of its own, so a whole branch has to go.
  parent.CreateChild("b").CreateChild("grandchild");
  TransformExtensions::DestroyChildren(parent.transform(), {"keep"});
  // The children leave the list when the frame ends, not at the call.
  e->Step();
  ASSERT_EQ(parent.children().size(), 1u);
  EXPECT_EQ(parent.children()[0]->name(), "keep");
  TransformExtensions::DestroyChildren(parent.transform());
  e->Step();
  EXPECT_TRUE(parent.children().empty());
}

TEST(TransformExtensionsTest, LayersPositionsAndReset) {
  engine::test::TestEngine e;
  engine::GameObject& parent = e->CreateObject("parent");
  engine::GameObject& child = parent.CreateChild("child");
  engine::GameObject& grandchild = child.CreateChild("grandchild");
  TransformExtensions::SetAllChildrenLayer(parent.transform(), 5);
  EXPECT_EQ(parent.layer(), 5);
  // Two levels down, which shows that the layer goes past the direct children.
  EXPECT_EQ(grandchild.layer(), 5);

  parent.transform().SetPosition({10, 0, 0});
  child.transform().SetLocalPosition({1, 2, 3});
  // World x is 10 + 1 = 11 and z stays 3; y is replaced by the world value 7, not added to.
  EXPECT_EQ(TransformExtensions::ChangeY(child.transform(), 7), (engine::Vector3{11, 7, 3}));
  EXPECT_EQ(child.transform().position(), (engine::Vector3{11, 7, 3}));
  child.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalEulerAngles({0, 45, 0});
  TransformExtensions::ResetTransformation(child.transform());
  // The parent still stands at x 10, so this holds only if the reset writes the world position and
  // not the local one.
  EXPECT_EQ(child.transform().position(), engine::Vector3::zero());
  EXPECT_EQ(child.transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(child.transform().localRotation(), engine::Quaternion::identity());
}

TEST(KeepAliveTest, SurvivesASceneLoadAndSelfDestroyGoesAtOnce) {
  engine::test::TestEngine e;
  e->RegisterScene("Next", [](engine::Scene& s) { s.CreateObject("next"); });
  e->CreateObject("kept").AddComponent<KeepAlive>();
  e->CreateObject("plain");
  e->CreateObject("gone").AddComponent<SelfDestroy>();
  // One frame is enough for SelfDestroy to remove its object.
  e->Step();
  EXPECT_EQ(e->Find("gone"), nullptr);
  e->LoadSceneAsync("Next");
  e->RunFrames(5);
  EXPECT_NE(e->Find("next"), nullptr);
  EXPECT_NE(e->Find("kept"), nullptr);
  // Without KeepAlive an object goes with the scene it was in.
  EXPECT_EQ(e->Find("plain"), nullptr);
}

}  // namespace
}  // namespace framework
