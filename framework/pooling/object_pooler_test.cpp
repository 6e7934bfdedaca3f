/*
 * Checks the round-robin poolers, which hand out objects even while they are in use, and the
 * get-and-release ParticlePool, which lends an instance until it comes back. The pool lists are
 * filled inside the Instantiate callback, after the component is added but before its Awake reads
 * them. The tests then spawn, release or switch off objects and look at the queues, the counts and
 * the captured log. Timed checks count sixty frames to a second.
 */
#include "framework/pooling/object_pooler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "framework/effects/particle_call_back.h"
#include "framework/pooling/particle_pool.h"
#include "framework/pooling/particle_pooler.h"

namespace framework {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// An empty marker that shows which entry's template built an object.
struct Icon : engine::Component {};

TEST(ObjectPoolerTest, RoundRobinReusesObjectsInUseAndSkipsRepeatedTags) {
  engine::test::TestEngine e;
  engine::log::Capture cap;
  GameObject& root = e->Instantiate(
      [](GameObject& g) {
        auto* p = g.AddComponent<ObjectPooler>();
        // The entries differ in template and size, so both the marker and the count of 3 tell
        // which one was used.
        p->Pools = {{"GemIcon", [](GameObject& o) { o.AddComponent<Icon>(); }, 3},
                    {"GemIcon", [](GameObject& o) { o.SetTag("second"); }, 5}};
      },
      nullptr, "Pooler");
  auto* pooler = root.GetComponent<ObjectPooler>();
  EXPECT_EQ(ObjectPooler::Instance(), pooler);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Pooler: \"GemIcon\" Tag has already exists! Skipped."));
  ASSERT_EQ(pooler->PoolDictionary.at("GemIcon").size(), 3u);
  for (auto& r : pooler->PoolDictionary.at("GemIcon")) {
    EXPECT_FALSE(r->activeSelf());
    EXPECT_EQ(r->parent(), &root);
    EXPECT_NE(r->GetComponent<Icon>(), nullptr);  // the first entry won
  }

  std::vector<GameObject*> got;
  for (int i = 0; i < 3; ++i) got.push_back(pooler->SpawnFromPool("GemIcon"));
  // Three spawns have cycled the whole queue, so the fourth returns to the first object although
  // it is still active, and moves it.
  GameObject* fourth = pooler->Spawn("GemIcon", Vector3{4, 5, 6});
  EXPECT_EQ(fourth, got[0]);  // 1, 2, 3, 1
  EXPECT_NE(got[0], got[1]);
  EXPECT_TRUE(fourth->activeSelf());
  EXPECT_EQ(fourth->transform().position(), Vector3(4, 5, 6));
  // The form without a place returns null for an unknown tag; the placing form also logs an error,
  // which the next test checks.
  EXPECT_EQ(pooler->SpawnFromPool("MoneyIcon"), nullptr);
}

TEST(ObjectPoolerTest, ParentFormsPlaceAfterActivating) {
  engine::test::TestEngine e;
  // A null template is enough here: the pool then holds one bare object.
  GameObject& root = e->Instantiate([](GameObject& g) { g.AddComponent<ObjectPooler>()->Pools = {{"T", nullptr, 1}}; });
  GameObject& bar = e->CreateObject("bar");
  // The parent is moved and turned away from the defaults, so a spawn that ignored its place or
  // rotation would show.
  bar.transform().SetPosition({10, 0, 0});
  bar.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  GameObject* g = root.GetComponent<ObjectPooler>()->Spawn("T", bar.transform());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->parent(), &bar);
  EXPECT_EQ(g->transform().localPosition(), Vector3::zero());
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(engine::Vector3::Dot(g->transform().forward(), bar.transform().forward()), 1, 1e-5f);
  engine::log::Capture cap;
  EXPECT_EQ(root.GetComponent<ObjectPooler>()->Spawn("nope", bar.transform()), nullptr);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "nope"));
}

engine::Prefab Effect(float duration, bool loop) {
  return [=](GameObject& g) {
    auto* p = g.AddComponent<ParticleSystem>();
    p->main.duration = duration;
    p->main.loop = loop;
    // Playing on activation is off, so an effect that plays was started by the pooler's own call
    // to Play.
    p->main.playOnAwake = false;
  };
}

TEST(ParticlePoolerTest, AutoDeactivateFollowsTheFirstEntryOfATagOnRealTime) {
  engine::test::TestEngine e;
  engine::log::Capture cap;
  GameObject& root = e->Instantiate([](GameObject& g) {
    // The two Dust entries disagree on AutoDeactivate, so the switch-off further down proves that
    // the first one decides. TentHeal is marked too, but it loops and must stay on.
    g.AddComponent<ParticlePooler>()->Pools = {{"Dust", Effect(3, false), 2, true},
                                               {"Dust", Effect(3, false), 2, false},
                                               {"TentHeal", Effect(3, true), 1, true}};
  });
  auto* pooler = root.GetComponent<ParticlePooler>();
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "\"Dust\" Tag has already exists! Skipped."));
  ParticleSystem* dust = pooler->SpawnFromPool("Dust");
  ParticleSystem* heal = pooler->SpawnFromPool("TentHeal");
  ASSERT_NE(dust, nullptr);
  EXPECT_TRUE(dust->isPlaying());
  // Checks at 0.5, 1.91 and 4.58 s: stopped at 3 s, switched off at the third.
  e->RunFrames(270);  // 4.5 s
  EXPECT_FALSE(dust->isPlaying());
  EXPECT_TRUE(dust->gameObject().activeSelf());
  // 278 frames in all, just past the third check.
  e->RunFrames(8);  // 4.63 s
  EXPECT_FALSE(dust->gameObject().activeSelf());
  e->RunFrames(600);
  EXPECT_TRUE(heal->gameObject().activeSelf());  // a looping effect is never switched off

  EXPECT_EQ(pooler->SpawnFromPool("Smoke"), nullptr);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "\"Smoke\" tag doesn't exist!"));
}

// Each test calls Make with the capacities it needs; `pool` is null until then.
struct ParticlePoolTest : ::testing::Test {
  engine::test::TestEngine e;
  ParticlePool* pool = nullptr;
  void Make(int softCap, int hardCap, bool createAtStart) {
    GameObject& root = e->Instantiate(
        [=](GameObject& g) {
          ParticleClass freeze;
          freeze.tag = "FreezeEffect";
          freeze.template_ = [](GameObject& o) {
            auto* p = o.AddComponent<ParticleSystem>();
            p->main.loop = true;
            // Switching the object off makes this component release the effect, so its tag has to
            // match the pool's tag.
            auto* cb = o.AddComponent<ParticleCallBack>();
            cb->particle = p;
            cb->particleTag = "FreezeEffect";
          };
          freeze.softCap = softCap;
          freeze.hardCap = hardCap;
          freeze.createAtStart = createAtStart;
          g.AddComponent<ParticlePool>()->particles = {freeze};
        },
        nullptr, "ParticlePool");
    pool = root.GetComponent<ParticlePool>();
  }
};

TEST_F(ParticlePoolTest, ReleaseKeepsAnInstanceOnceThoughItsDisableReleasesAgain) {
  Make(2, 10, false);
  engine::log::Capture cap;
  GameObject& enemy = e->CreateObject("enemy");
  ParticleSystem* fx = pool->Spawn("FreezeEffect", Vector3{1, 0, 0}, enemy.transform());
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->gameObject().name(), "FreezeEffect");
  EXPECT_EQ(fx->gameObject().parent(), &enemy);
  EXPECT_TRUE(fx->isPlaying());

  // Release switches the object off, which makes ParticleCallBack call Release again inside the
  // first call. The count of 1 below shows that the effect was still kept only once.
  pool->Release(fx, "FreezeEffect");
  EXPECT_FALSE(fx->gameObject().activeSelf());
  EXPECT_EQ(fx->gameObject().parent(), &pool->gameObject());
  auto* p = pool->GetPool("FreezeEffect");
  EXPECT_EQ(p->CountInactive(), 1);
  pool->Release(fx, "FreezeEffect");  // a second release does nothing
  EXPECT_EQ(p->CountInactive(), 1);
  EXPECT_FALSE(cap.Contains(engine::LogLevel::Error, "already been released"));

  // Two gets give two instances, not the same one twice.
  ParticleSystem* a = pool->Spawn("FreezeEffect", Vector3{});
  // The first get took the only kept instance, so this one has to create another. Had `fx` been
  // kept twice, both gets would return it.
  ParticleSystem* b = pool->Spawn("FreezeEffect", Vector3{});
  EXPECT_EQ(a, fx);
  EXPECT_NE(a, b);
}

TEST_F(ParticlePoolTest, SwitchingOffReturnsToThePoolAndBeyondHardCapDestroys) {
  // Two instances are made at the start, but at most one may be kept after release.
  Make(2, 1, true);
  auto* p = pool->GetPool("FreezeEffect");
  EXPECT_EQ(p->CountActive(), 2);  // made and in use at start
  std::vector<ParticleSystem*> live;
  for (auto* ps : e->FindObjectsOfType<ParticleSystem>()) live.push_back(ps);
  ASSERT_EQ(live.size(), 2u);
  // A Ref turns empty once its object is destroyed, so it can be tested afterwards where a raw
  // pointer could not.
  engine::Ref<GameObject> second(&live[1]->gameObject());
  live[0]->gameObject().SetActive(false);  // through ParticleCallBack
  EXPECT_EQ(p->CountInactive(), 1);
  live[1]->gameObject().SetActive(false);  // one is kept at most: this one goes
  EXPECT_EQ(p->CountInactive(), 1);
  // The destruction takes effect by the end of this frame.
  e->Step();
  EXPECT_FALSE(second);

  engine::log::Capture cap;
  EXPECT_EQ(pool->Spawn("PoisonEffect", Vector3{}), nullptr);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "PoisonEffect"));
}

TEST_F(ParticlePoolTest, ColourReachesTheEffectAndItsChildren) {
  Make(1, 10, false);
  ParticleSystem* fx = pool->Spawn("FreezeEffect", Vector3{});
  // The child is added after the spawn, so the recolouring has to look up the children when it is
  // called.
  auto* child = fx->gameObject().CreateChild("sparks").AddComponent<ParticleSystem>();
  ParticlePool::ChangeParticleColor(*fx, engine::Color::blue());
  EXPECT_EQ(fx->main.startColor, engine::Color::blue());
  EXPECT_EQ(child->main.startColor, engine::Color::blue());
}

}  // namespace
}  // namespace framework
