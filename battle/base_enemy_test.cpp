/*
 * Runs real enemies in a test engine, frame by frame, and checks what a hit, a stun, a status
 * effect or a fence does to their health, speed, position, materials and attack clock. The base
 * fixture supplies a tent to walk to, a particle pool, marker materials and effect templates;
 * FenceScene adds a player and a fence. A test makes its enemy with known stats, strikes it or
 * gives it an effect, lets time pass with Seconds or single steps, then reads the enemy back. Much
 * of the work happens in later frames, so the number of frames run before a check is part of what
 * the test states.
 */
#include "battle/base_enemy.h"

#include <gtest/gtest.h>

#include "battle/battle_settings.h"
#include "battle/effect_templates.h"
#include "battle/fence.h"
#include "battle/fire.h"
#include "battle/freeze.h"
#include "battle/gold.h"
#include "battle/item_drop.h"
#include "battle/player.h"
#include "battle/shock.h"
#include "battle/stats_counters.h"
#include "battle/stun.h"
#include "battle/testing/wave_test_scene.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/renderer.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/physics/box_collider.h"
#include "framework/pooling/particle_pool.h"

namespace battle {
namespace {

using testing::Stats;

class EnemyTest : public ::testing::Test {
 protected:
  // The playing flag is static and outlives a test, so it is set here each time. The tent stands
  // 50 units off, far enough that the walks in these tests do not end at it.
  EnemyTest() {
    framework::LevelManager::IsLevelPlaying = true;
    tent = &e->CreateObject("Tent");
    tent->transform().SetPosition({0, 0, 50});
    auto* pool = e->CreateObject("ParticlePool").AddComponent<framework::ParticlePool>();
    (void)pool;
  }

  // An enemy at `at` facing +z with one renderer, walking toward the tent at (0, 0, 50).
  BaseEnemy* MakeEnemy(std::shared_ptr<EnemyStats> stats, engine::Vector3 at = {}) {
    // The callback fills in the scene values before the first step, because the enemy takes over
    // its stats when it starts. The template has to run first: it supplies the Model child and the
    // BaseEnemy that the next lines look up. Setting _tent directly lets the enemy walk in scenes
    // that have no Player.
    engine::GameObject& o = e->Instantiate(
        [&](engine::GameObject& g) {
          testing::TestEnemyTemplate()(g);
          auto* r = g.Find("Model")->AddComponent<engine::MeshRenderer>();
          r->SetSharedMaterial(bodyMat);
          auto* enemy = g.GetComponent<BaseEnemy>();
          enemy->FlashedMat = flashMat;
          enemy->deathMat = std::make_shared<engine::Material>("death");
          // Filled by position, so this order has to match the fields of AllMaterials; a swapped
          // pair would show the wrong status colour in the shock and stun tests.
          enemy->_allMaterials = {poisonMat, shockMat, fireMat, freezeMat, stunMat};
          enemy->enemyStats = stats;
          enemy->_tent = tent;
          g.transform().SetPosition(at);
        },
        nullptr, "Enemy");
    e->Step();  // started: the stats are copied
    return o.GetComponent<BaseEnemy>();
  }

  // Built on the first call and then kept: settings passed to a later call have no effect. A test
  // that needs its own tuning must hand it over the first time it asks for a template.
  EffectTemplates& Templates(BattleSettings settings = {}) {
    if (!templates) templates = &EffectTemplates::Build(e->CreateObject("Effects"), settings);
    return *templates;
  }

  // Replaces the fixture's empty pool with one that knows the tag. The step between the two lets
  // the old pool go first, so that a later FindObjectOfType finds the new one. Call it before the
  // effect starts, since that is when a particle is taken.
  void AddPool(const std::string& tag) {
    auto* pool = e->FindObjectOfType<framework::ParticlePool>();
    e->Destroy(&pool->gameObject());
    e->Step();
    e->Instantiate([&](engine::GameObject& g) {
      auto* p = g.AddComponent<framework::ParticlePool>();
      p->particles.push_back({tag, [](engine::GameObject& t) {
                                auto* ps = t.AddComponent<engine::ParticleSystem>();
                                ps->main.playOnAwake = false;
                              }, 4, 10, false});
    }, nullptr, "ParticlePool");
  }

  // Time runs at 60 frames a second. Adding 0.5 rounds to the nearest frame, so a product that
  // falls just under a whole number does not lose one: 0.15 s gives 9 frames, 0.75 s gives 45.
  void Seconds(float s) { e->RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
  static Damage Hit(float power) { return {power, false, engine::Color::white()}; }

  engine::test::TestEngine e;
  engine::GameObject* tent = nullptr;
  EffectTemplates* templates = nullptr;
  // The tests compare these by pointer, so each has to be an object of its own; the names do not
  // matter to the checks.
  engine::MaterialPtr bodyMat = std::make_shared<engine::Material>("body");
  engine::MaterialPtr flashMat = std::make_shared<engine::Material>("flash");
  engine::MaterialPtr poisonMat = std::make_shared<engine::Material>("poison");
  engine::MaterialPtr shockMat = std::make_shared<engine::Material>("shock");
  engine::MaterialPtr fireMat = std::make_shared<engine::Material>("fire");
  engine::MaterialPtr freezeMat = std::make_shared<engine::Material>("freeze");
  engine::MaterialPtr stunMat = std::make_shared<engine::Material>("stun");
};

// Covers the edge where health lands on exactly 0, then asks for the removal twice in the same
// frame. The kill count is compared as an absolute value, so it must stand at zero when the test
// begins.
TEST_F(EnemyTest, AHitOfExactlyItsHealthKillsAndTheRemovalCountsOnce) {
  BaseEnemy* enemy = MakeEnemy(Stats(5, 0));
  engine::Ref<BaseEnemy> ref = enemy;
  int removed = 0;
  enemy->OnRemoved.Subscribe([&](BaseEnemy&) { ++removed; });
  enemy->TakeDamage(Hit(5), true, true);
  EXPECT_TRUE(enemy->IsDead());
  enemy->TakeDamage(Hit(5), true, true);  // ignored while dying
  enemy->DestroyObject();
  enemy->DestroyObject();
  Seconds(1.5f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(StatsCounters::KillCount(), 1);
}

// Goes round MakeEnemy, which would add a renderer. The log capture is opened before the enemy
// exists so that the warning cannot be missed. Health runs 10 - 3 = 7, then the stun effect's
// default damage of 5 leaves 2 when it starts in the next step, and the hit of 20 kills.
TEST_F(EnemyTest, AnEnemyWithoutRenderersIsLoggedAndStillFightsAndDies) {
  engine::log::Capture log;
  engine::GameObject& o = e->Instantiate(testing::TestEnemyTemplate(), nullptr, "Bare");
  auto* enemy = o.GetComponent<BaseEnemy>();
  enemy->enemyStats = Stats(10, 0);
  e->Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no renderers"));
  enemy->TakeEffect(*Templates().StunTemplate());
  enemy->TakeDamage(Hit(3), true, true);
  e->Step();
  enemy->TakeDamage(Hit(20), true, true);
  engine::Ref<BaseEnemy> ref = enemy;
  Seconds(1.5f);
  EXPECT_FALSE(ref);
}

TEST_F(EnemyTest, KnockBacksShrinkByAThirdEachTime) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 0));
  const float expected[] = {0.6f, 0.4f, 0.4f * 2 / 3};
  for (float distance : expected) {
    engine::Vector3 before = enemy->transform().position();
    enemy->TakeDamage(Hit(1), true, false);
    EXPECT_TRUE(enemy->IsDamaged());
    Seconds(1);
    EXPECT_FALSE(enemy->IsDamaged());
    // The enemy faces +z, so being pushed back lowers z and the difference comes out positive.
    EXPECT_NEAR(before.z - enemy->transform().position().z, distance, 0.01f);
  }
}

// The first flag of TakeDamage decides the push. Without it the stored distance also stays at 0.6,
// so an unanimated hit does not weaken the next real knock-back.
TEST_F(EnemyTest, AHitWithoutAnimationNeitherPushesNorBlocksStrikes) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 0));
  engine::Vector3 before = enemy->transform().position();
  enemy->TakeDamage(Hit(1), false, false);
  EXPECT_FALSE(enemy->IsDamaged());
  Seconds(1);
  EXPECT_EQ(enemy->transform().position(), before);
  EXPECT_FLOAT_EQ(enemy->ImpactDistance(), 0.6f);
}

// A stun of 2 s is stored as 2.5, half a second more than asked. After 1.4 s there is 1.1 left and
// the enemy stands still; after 2 s there is 0.5 left, it no longer counts as stunned and walks at
// half of its speed 3. By 2.75 s the clock is at 0 and the full speed is back.
TEST_F(EnemyTest, AStunWobblesThenRecoversAndEndsOnce) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 3));
  enemy->Stun(2);
  EXPECT_FLOAT_EQ(enemy->StunTime(), 2.5f);
  Seconds(1.4f);
  EXPECT_TRUE(enemy->Stunned());
  EXPECT_FLOAT_EQ(enemy->WalkSpeed(), 0);
  Seconds(0.6f);  // 2 s in: half a second into the recovery
  EXPECT_FALSE(enemy->Stunned());
  EXPECT_NEAR(enemy->WalkSpeed(), 1.5f, 0.1f);
  Seconds(0.75f);
  EXPECT_FLOAT_EQ(enemy->StunTime(), 0);
  EXPECT_FLOAT_EQ(enemy->WalkSpeed(), 3);
  // Without a stun the clock rests at 0 instead of running down and resetting.
  Seconds(1);
  EXPECT_FLOAT_EQ(enemy->StunTime(), 0);
}

// The extra half second is added only once: 1 + 0.5, then 1 more, makes 2.5 and not 3.
TEST_F(EnemyTest, StunsOnAStunnedEnemyAddUp) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 3));
  enemy->Stun(1);
  enemy->Stun(1);
  EXPECT_FLOAT_EQ(enemy->StunTime(), 2.5f);
}

// The default slow ratio of 0.2 works both ways: speed 5 becomes 1, and the attack period of 1 s
// becomes 1 / 0.2 = 5 s. Two seconds of walking therefore cover 2 units. The freeze lasts 3 s and
// the last checks come after about 3.5.
TEST_F(EnemyTest, AFrozenEnemyKeepsAFifthOfItsSpeedUntilTheFreezeEnds) {
  BattleSettings settings;
  settings.Freeze.impactDuration = 3;
  settings.Freeze.reiterationDuration = 1;
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 5));
  enemy->TakeEffect(*Templates(settings).FreezeTemplate());
  EXPECT_FLOAT_EQ(enemy->Speed(), 1);
  EXPECT_FLOAT_EQ(enemy->TimerThreshold(), 5);
  e->Step();
  float z0 = enemy->transform().position().z;
  Seconds(2);
  // The old stun clock gave the full speed back every 0.1 s.
  EXPECT_FLOAT_EQ(enemy->Speed(), 1);
  EXPECT_NEAR(enemy->transform().position().z - z0, 2, 0.05f);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(enemy->Speed(), 5);
  EXPECT_FLOAT_EQ(enemy->TimerThreshold(), 1);
  EXPECT_TRUE(enemy->TakingEffects().empty());
}

// Ending the effect must undo the slow even when a periodic tick falls due in the same frame;
// otherwise the enemy would stay at speed 1 for good.
TEST_F(EnemyTest, AFreezeThatEndsOnATickFrameStillRestoresTheSpeed) {
  BattleSettings settings;
  settings.Freeze.impactDuration = 0.5f;
  settings.Freeze.reiterationDuration = 0.5f;  // both timers run out in the same frame
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 5));
  enemy->TakeEffect(*Templates(settings).FreezeTemplate());
  Seconds(1);
  EXPECT_FLOAT_EQ(enemy->Speed(), 5);
}

TEST_F(EnemyTest, FireTicksAtOnceThenEachPeriodAndARepeatAddsOneTick) {
  BattleSettings settings;
  // In field order: lifetime 3 s, one tick per second, 1 damage per tick.
  settings.Fire = {3, 1, 1, engine::Color::red()};
  BaseEnemy* enemy = MakeEnemy(Stats(100, 0));
  enemy->TakeEffect(*Templates(settings).FireTemplate());
  EXPECT_FLOAT_EQ(enemy->Health(), 99);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(enemy->Health(), 99);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(enemy->Health(), 98);
  ASSERT_EQ(enemy->TakingEffects().size(), 1u);
  engine::GameObject* effectObject = &enemy->TakingEffects()[0]->gameObject();
  // The default settings here are ignored because the templates are already built, so the added
  // tick still costs 1 and takes 98 to 97. The repeat does not extend the lifetime either: the
  // effect is gone 3.2 s after the first one was given.
  enemy->TakeEffect(*Templates().FireTemplate());  // same kind: one more tick, no new copy
  EXPECT_FLOAT_EQ(enemy->Health(), 97);
  EXPECT_EQ(enemy->TakingEffects().size(), 1u);
  EXPECT_EQ(&enemy->TakingEffects()[0]->gameObject(), effectObject);
  Seconds(1);
  EXPECT_FLOAT_EQ(enemy->Health(), 96);
  Seconds(1.1f);  // the lifetime ends at 3 s (a last tick may share its frame)
  EXPECT_TRUE(enemy->TakingEffects().empty());
  EXPECT_GE(enemy->Health(), 95);
  float after = enemy->Health();
  Seconds(2);
  EXPECT_FLOAT_EQ(enemy->Health(), after);
}

// The fire lasts 10 s, so it is still burning when the enemy dies. The particle has to leave the
// enemy before the enemy's object is destroyed, or it would be destroyed along with it and the
// pool would lose it.
TEST_F(EnemyTest, AnEnemyThatDiesBurningHandsTheParticleBackToThePool) {
  AddPool("FireEffect");
  BattleSettings settings;
  settings.Fire = {10, 1, 1, engine::Color::red()};
  BaseEnemy* enemy = MakeEnemy(Stats(50, 0));
  enemy->TakeEffect(*Templates(settings).FireTemplate());
  e->Step();  // the effect starts: its particle comes from the pool
  // Taken while the effect is still listed; after the death there is no enemy left to ask for it.
  engine::Ref<engine::ParticleSystem> particle = enemy->TakingEffects()[0]->Particle();
  ASSERT_TRUE(particle);
  EXPECT_TRUE(particle->gameObject().activeInHierarchy());
  enemy->TakeDamage(Hit(100), true, true);
  Seconds(1.5f);
  ASSERT_TRUE(particle);  // kept, not destroyed with the enemy
  EXPECT_FALSE(particle->gameObject().activeSelf());
  auto* pool = e->FindObjectOfType<framework::ParticlePool>();
  EXPECT_EQ(particle->transform().parent(), &pool->transform());
  EXPECT_EQ(pool->GetPool("FireEffect")->CountInactive(), 1);
}

TEST_F(EnemyTest, AShockStunsBrieflyAndFlashesThreeTimes) {
  BaseEnemy* enemy = MakeEnemy(Stats(100, 0));
  enemy->TakeEffect(*Templates().ShockTemplate());
  e->Step();  // starts: the hit and the animation
  EXPECT_NEAR(enemy->StunTime(), 0.8f, 0.02f);
  auto* renderer = enemy->gameObject().GetComponentInChildren<engine::MeshRenderer>();
  // Counts changes into the shock material, not frames that show it, since one flash of 0.05 s
  // spans several frames. The 30 frames watched make half a second.
  int flashes = 0;
  bool was = false;
  for (int f = 0; f < 30; ++f) {
    bool now = renderer->sharedMaterial() == shockMat;
    if (now && !was) ++flashes;
    was = now;
    e->Step();
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_FALSE(enemy->Stunned());  // below 1 s: no wobble, only the slowed recovery
}

// The effect brings the hit, the colour and the particle, while the stun itself comes from the
// separate Stun call. Speed is 0 and only x and z are compared at the end, so a change in height
// would not count.
TEST_F(EnemyTest, TheStunEffectHitsWithoutKnockBackShowsItsColourAndEnds) {
  AddPool("StunEffect");
  BattleSettings settings;
  settings.Stun = {2, 1, 7, engine::Color::clear()};
  BaseEnemy* enemy = MakeEnemy(Stats(100, 0));
  enemy->Stun(2);  // the skill stuns the enemy itself
  engine::Vector3 at = enemy->transform().position();
  enemy->TakeEffect(*Templates(settings).StunTemplate());
  e->Step();  // starts: the hit, the colour and the particle
  EXPECT_FLOAT_EQ(enemy->Health(), 93);
  EXPECT_FALSE(enemy->IsDamaged());
  auto* renderer = enemy->gameObject().GetComponentInChildren<engine::MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial(), stunMat);
  engine::Ref<engine::ParticleSystem> particle = enemy->TakingEffects()[0]->Particle();
  ASSERT_TRUE(particle);
  EXPECT_EQ(particle->transform().parent(), &enemy->transform());
  Seconds(2.2f);
  EXPECT_TRUE(enemy->TakingEffects().empty());
  EXPECT_EQ(renderer->sharedMaterial(), bodyMat);
  EXPECT_FALSE(particle->gameObject().activeSelf());  // back in its pool
  EXPECT_EQ(engine::Vector2(enemy->transform().position().x, enemy->transform().position().z),
            engine::Vector2(at.x, at.z));
}

// The flash shows within the TakeDamage call, before any step. It lasts 0.1 s, or 6 frames, and
// the second check comes after 12.
TEST_F(EnemyTest, AHitFlashesForATenthOfASecond) {
  BaseEnemy* enemy = MakeEnemy(Stats(100, 0));
  auto* renderer = enemy->gameObject().GetComponentInChildren<engine::MeshRenderer>();
  enemy->TakeDamage(Hit(1), false, true);
  EXPECT_EQ(renderer->sharedMaterial(), flashMat);
  Seconds(0.2f);
  EXPECT_EQ(renderer->sharedMaterial(), bodyMat);
}

// The fence lies across the enemy's path: centred at z = 4 and 0.6 deep, its near face is at 3.7,
// between the start at the origin and the tent. The box is a trigger.
struct FenceScene : EnemyTest {
  FenceScene() {
    player = e->CreateObject("Player").AddComponent<Player>();
    e->Instantiate([&](engine::GameObject& g) {
      g.transform().SetPosition({0, 0, 4});
      fence = g.AddComponent<Fence>();
      auto* box = g.AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      box->size = {6, 2, 0.6f};
      box->center = {0, 1, 0};
    }, nullptr, "Fence");
  }
  // Steps until the enemy stands at the fence; returns the frames it took.
  int WalkToFence(BaseEnemy* enemy) {
    // Gives up after 600 frames, ten seconds, so a result of 600 means the enemy did not arrive in
    // time; callers check for less before they go on.
    int frames = 0;
    while (!enemy->OnTheFence() && frames < 600) {
      e->Step();
      ++frames;
    }
    return frames;
  }
  Player* player = nullptr;
  Fence* fence = nullptr;
};

// The attack clock starts at 0.8 of its 1 s period on arrival, so strikes fall 0.2, 1.2 and 2.2 s
// later. With 2 damage each the camp reads 100 at 0.15 s, 98 at 0.25 s and 94 at 2.25 s.
TEST_F(FenceScene, TheFirstStrikeComesAFifthOfASecondAfterArrivalThenOnePerSecond) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 6, 2));
  ASSERT_LT(WalkToFence(enemy), 600);
  EXPECT_EQ(enemy->Fence(), fence);
  EXPECT_EQ(fence->EnemyCount, 1);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(player->Health(), 100);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(player->Health(), 98);
  Seconds(2);
  EXPECT_FLOAT_EQ(player->Health(), 94);
  EXPECT_FALSE(enemy->CanMove());
}

TEST_F(FenceScene, AFrozenEnemyStrikesEveryFiveSeconds) {
  BattleSettings settings;
  // Long enough for the freeze to outlast the 9.4 s that are checked. Strikes come at 5 - 0.8 =
  // 4.2 s and then at 9.2 s, and each is bracketed by a check shortly before and after.
  settings.Freeze.impactDuration = 60;
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 6, 2));
  ASSERT_LT(WalkToFence(enemy), 600);
  enemy->TakeEffect(*Templates(settings).FreezeTemplate());
  // The attack clock stood at 0.8 s on arrival; frozen, a strike needs 5 s on it.
  Seconds(4.0f);
  EXPECT_FLOAT_EQ(player->Health(), 100);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(player->Health(), 98);
  Seconds(4.6f);
  EXPECT_FLOAT_EQ(player->Health(), 98);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(player->Health(), 96);
}

TEST_F(FenceScene, AnEnemyKnockedOutOfTheFenceWalksOnAndComesBack) {
  BaseEnemy* enemy = MakeEnemy(Stats(1000, 3, 2));
  ASSERT_LT(WalkToFence(enemy), 600);
  enemy->TakeDamage(Hit(1), true, false);
  bool left = false;
  // Stops at the first frame outside the fence, because the enemy turns to walking again and would
  // soon be back inside.
  for (int f = 0; f < 120 && !left; ++f) {
    e->Step();
    left = !enemy->OnTheFence();
  }
  EXPECT_TRUE(left);
  EXPECT_EQ(fence->EnemyCount, 0);
  EXPECT_EQ(enemy->Fence(), nullptr);
  EXPECT_LT(WalkToFence(enemy), 600);
  EXPECT_EQ(fence->EnemyCount, 1);
}

// The last two stats are the loot: 7 gold, found as the value of the single pickup, and 20
// experience, found as the player's skill points.
TEST_F(FenceScene, AnEnemyDyingAtTheFenceLeavesItsCountAndDropsItsLoot) {
  e->Instantiate([&](engine::GameObject& g) {
    auto* drop = g.AddComponent<ItemDrop>();
    drop->goldSpriteList.push_back({100, [](engine::GameObject& o) { o.AddComponent<Gold>(); }});
  }, nullptr, "ItemDrop");
  BaseEnemy* enemy = MakeEnemy(Stats(10, 6, 2, 7, 20));
  ASSERT_LT(WalkToFence(enemy), 600);
  // Noted before the fatal hit, as the enemy may be gone by the time the gold is looked up.
  engine::Vector3 at = enemy->transform().position();
  enemy->TakeDamage(Hit(10), true, true);
  Seconds(1.2f);
  EXPECT_EQ(fence->EnemyCount, 0);
  EXPECT_EQ(player->SkillPoint(), 20);
  auto golds = e->FindObjectsOfType<Gold>();
  ASSERT_EQ(golds.size(), 1u);
  EXPECT_EQ(golds[0]->Value(), 7);
  engine::Vector3 d = golds[0]->transform().position() - at;  // where it fell (the death push moved it)
  EXPECT_LT(engine::Vector2(d.x, d.z).Magnitude(), 0.5f);
  EXPECT_GT(d.y, 0.1f);
}

}  // namespace
}  // namespace battle
