/*
 * Checks the pool's reuse order, its size limit, its refusal of double releases and its handling
 * of elements that die while pooled. The fixture's actions record their calls by item id, and its
 * pool keeps at most two elements. The last two tests build their own pools, for a release action
 * that releases again and for weak handles to components.
 */
#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"

using namespace engine;

namespace {

struct Item {
  int id;
  bool active = false;
};

struct PoolFixture : ::testing::Test {
  // Sized up front and never grown, so the Item pointers handed to the pool stay valid.
  std::vector<Item> items = std::vector<Item>(32);
  int made = 0, destroyed = 0;
  std::vector<std::string> calls;
  ObjectPool<Item*> pool{[this] {
                           Item* i = &items[made];
                           // Ids follow creation order from 0, so the first three items are 0, 1
                           // and 2.
                           i->id = made++;
                           return i;
                         },
                         [this](Item*& i) { i->active = true; calls.push_back("get" + std::to_string(i->id)); },
                         [this](Item*& i) { i->active = false; calls.push_back("release" + std::to_string(i->id)); },
                         [this](Item*& i) { ++destroyed; calls.push_back("destroy" + std::to_string(i->id)); },
                         true,
                         2,
                         2};
};

TEST_F(PoolFixture, GetReusesTheLastReleasedAndCreatesWhenEmpty) {
  Item* a = pool.Get();
  Item* b = pool.Get();
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);  // last in, first out
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.CountActive(), 2);
}

TEST_F(PoolFixture, ReleaseBeyondTheMaximumDestroys) {
  Item* a = pool.Get();
  Item* b = pool.Get();
  Item* c = pool.Get();
  pool.Release(a);
  pool.Release(b);
  pool.Release(c);
  EXPECT_EQ(destroyed, 1);
  // a and b fill the two places, so c, with id 2, is destroyed after its release action and the
  // total drops from 3 to 2.
  EXPECT_EQ(calls.back(), "destroy2");
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(PoolFixture, ReleasingTwiceIsRefusedAndLogged) {
  log::Capture cap;
  Item* a = pool.Get();
  EXPECT_TRUE(pool.Release(a));
  EXPECT_FALSE(pool.Release(a));
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "already been released"));
  EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(ObjectPool, ReentrantReleaseFromTheReleaseActionIsRefused) {
  log::Capture cap;
  ObjectPool<int*>* self = nullptr;
  int value = 0;
  // The inner call finds p among the elements being released and returns false, which also stops
  // the recursion.
  ObjectPool<int*> pool([&] { return &value; }, {}, [&](int*& p) { self->Release(p); });
  self = &pool;
  int* v = pool.Get();
  EXPECT_TRUE(pool.Release(v));
  EXPECT_EQ(pool.CountInactive(), 1);  // held once, not twice
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "already been released"));
}

struct Thing : Component {};

TEST(ObjectPool, ElementsDestroyedWhilePooledAreNeverHandedOut) {
  test::TestEngine e;
  int made = 0;
  ObjectPool<Ref<Thing>> pool([&] {
    ++made;
    return Ref<Thing>(e->CreateObject("t").AddComponent<Thing>());
  });
  // The first Get creates a component, so made and the pool's total are both 1.
  Ref<Thing> a = pool.Get();
  pool.Release(a);
  e->Destroy(&a->gameObject());
  e->Step();
  // The pooled handle now reads as empty, so Get drops it, taking the total to 0, and then creates
  // a second element, which brings it back to 1.
  Ref<Thing> b = pool.Get();
  EXPECT_TRUE(b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.CountAll(), 1);
}

}  // namespace
