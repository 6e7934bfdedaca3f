/*
 * Checks the singleton lookup: null when none is loaded, a cached first find, and a cache that
 * empties when the object or the engine goes.
 */
#include "framework/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

namespace framework {
namespace {

struct TestManager : Singleton<TestManager> {};

TEST(SingletonTest, NothingLoadedGivesNull) {
  engine::test::TestEngine e;
  EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST(SingletonTest, KeepsTheFirstFoundUntilItIsDestroyedThenFindsTheOther) {
  engine::test::TestEngine e;
  engine::GameObject& a = e->CreateObject("a");
  auto* first = a.AddComponent<TestManager>();
  engine::GameObject& b = e->CreateObject("b");
  auto* second = b.AddComponent<TestManager>();

  EXPECT_EQ(TestManager::Instance(), first);
  e->Destroy(&a);
  // Destruction takes effect at the end of the frame, so the cached handle still holds the first
  // manager until this step.
  e->Step();
  EXPECT_EQ(TestManager::Instance(), second);
}

TEST(SingletonTest, AFreshEngineForgetsTheOldInstance) {
  engine::test::TestEngine e;
  e->CreateObject("a").AddComponent<TestManager>();
  // Fills the cache, so that the restart has an instance to forget.
  ASSERT_NE(TestManager::Instance(), nullptr);
  e.Restart();
  EXPECT_EQ(TestManager::Instance(), nullptr);
  auto* again = e->CreateObject("a").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), again);
}

}  // namespace
}  // namespace framework
