/*
 * Drives the challenge through the static level events, raised by hand in place of a real level
 * flow, and checks the spawner's wave list and the stored challenge counter. The fixture keeps the
 * challenge on one object and the spawner on another, so LeaveLevel and NewLevel can swap levels
 * under a living challenge. Stat records are compared by pointer, which shows whether a group was
 * given the challenger record or kept its own.
 */
#include "battle/challenge_mod.h"

#include <gtest/gtest.h>

#include "battle/spawn_manager.h"
#include "engine/core/test_support.h"
#include "framework/core/developer_switch.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/map_card_so.h"
#include "framework/ui/ui_manager.h"

namespace battle {
namespace {

using framework::LevelManager;
using framework::PlayerPrefKeys;

class ChallengeModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& keep = e->CreateObject("Managers");
    challenge = keep.AddComponent<ChallengeMod>();
    NewLevel();
  }
  // Builds 3 waves of 2 groups, all sharing the one record in normal, and a fresh spawner holding
  // them. The challenge is not told about it; it finds the spawner at the next LevelStart.
  void NewLevel() {
    level = std::make_shared<WaveList>();
    level->name = "Level1Waves";
    normal = std::make_shared<EnemyStats>();
    normal->Health = 10;
    for (int w = 0; w < 3; ++w) {
      auto wave = std::make_shared<WaveStats>();
      for (int g = 0; g < 2; ++g) wave->EnemyGroups.push_back(EnemyGroup{{}, 50, normal, "brute", "brute_t1"});
      level->Waves.push_back(wave);
    }
    spawnerObject = &e->CreateObject("Spawner");
    spawner = spawnerObject->AddComponent<SpawnManager>();
    spawner->WaveStatsSO = level;
  }
  // Leaves spawner and spawnerObject pointing at a destroyed object, so call NewLevel before using
  // either again.
  void LeaveLevel() {
    e->Destroy(spawnerObject);
    e->Step();
  }

  engine::test::TestEngine e;
  ChallengeMod* challenge = nullptr;
  engine::GameObject* spawnerObject = nullptr;
  SpawnManager* spawner = nullptr;
  std::shared_ptr<WaveList> level;
  std::shared_ptr<EnemyStats> normal;
};

TEST_F(ChallengeModTest, EveryGroupFightsWithTheChallengeStatsOnACopyAndAWinCountsOnce) {
  ASSERT_TRUE(challenge->challengerStat);
  challenge->StartMapAsChallenge();
  challenge->StartMapAsChallenge();  // a second press arms nothing more
  EXPECT_TRUE(ChallengeMod::IsChallengeLevel);
  LevelManager::LevelStart.Raise();
  ASSERT_EQ(spawner->WaveStatsSO, challenge->WaveList());
  int groups = 0;
  for (auto& wave : spawner->WaveStatsSO->Waves)
    for (auto& g : wave->EnemyGroups) {
      EXPECT_EQ(g.EnemyStats, challenge->challengerStat);
      ++groups;
    }
  // Proves the loop above really ran: 3 waves times 2 groups. An empty copy would pass its checks
  // without testing anything.
  EXPECT_EQ(groups, 6);
  for (auto& wave : level->Waves)
    for (auto& g : wave->EnemyGroups) EXPECT_EQ(g.EnemyStats, normal) << "the level's own records stay";

  // The first win disarms the challenge, so the second finds no handler and the counter stays at
  // 1.
  LevelManager::LevelComplete.Raise();
  LevelManager::LevelComplete.Raise();
  EXPECT_EQ(PlayerPrefKeys::CurrentChallengeLevelIndex(), 1);
  EXPECT_FALSE(ChallengeMod::IsChallengeLevel);

  // The next level start is a normal one.
  LeaveLevel();
  NewLevel();
  LevelManager::LevelStart.Raise();
  EXPECT_EQ(spawner->WaveStatsSO, level);
}

TEST_F(ChallengeModTest, ALossOrALeftLevelCountsNothing) {
  challenge->StartMapAsChallenge();
  LevelManager::LevelStart.Raise();
  LevelManager::LevelFail.Raise();
  // The loss has already removed the LevelComplete handler, so this win must not move the counter
  // from 0.
  LevelManager::LevelComplete.Raise();
  EXPECT_EQ(PlayerPrefKeys::CurrentChallengeLevelIndex(), 0);

  // Left through the pause menu: the level goes, and the next level's win is a normal one.
  challenge->StartMapAsChallenge();
  LevelManager::LevelStart.Raise();
  LeaveLevel();
  NewLevel();
  LevelManager::LevelStart.Raise();
  // The end handlers of the abandoned challenge are still subscribed here, so SetLevelCount does
  // run; it counts nothing because its reference to the old spawner is empty. The LevelStart
  // before it changed no waves, as that handler had removed itself on its first run.
  LevelManager::LevelComplete.Raise();
  EXPECT_EQ(PlayerPrefKeys::CurrentChallengeLevelIndex(), 0);

  // Armed, then back on the map: disarmed.
  challenge->StartMapAsChallenge();
  challenge->Disarm();
  LevelManager::LevelStart.Raise();
  // Disarm took the start handler off, so the spawner keeps the very list NewLevel gave it.
  EXPECT_EQ(spawner->WaveStatsSO, level);
  LevelManager::LevelComplete.Raise();
  EXPECT_EQ(PlayerPrefKeys::CurrentChallengeLevelIndex(), 0);
}

// Destroying the object while it is armed must reach Disarm through OnDestroy, which removes the
// start handler and clears the static flag.
TEST_F(ChallengeModTest, ItsHandlersGoWithItsObject) {
  challenge->StartMapAsChallenge();
  e->Destroy(&challenge->gameObject());
  e->Step();
  LevelManager::LevelStart.Raise();  // would touch the destroyed object
  EXPECT_EQ(spawner->WaveStatsSO, level);
  EXPECT_FALSE(ChallengeMod::IsChallengeLevel);
}

TEST_F(ChallengeModTest, LevelToolUnlocksEveryMapCardOnlyWithTheDeveloperSwitch) {
  auto& hub = *e->CreateObject("UI").AddComponent<framework::UIManager>();
  hub.mapCardManager = std::make_shared<framework::MapCardManagerSO>();
  for (int i = 0; i < 3; ++i) hub.mapCardManager->mapCardList.push_back(std::make_shared<framework::MapCardSO>());
  e->Step();
  challenge->Level();
  // With the switch off Level returns before it touches cards or storage, so the reached level
  // still reads its initial 1.
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);
  EXPECT_FALSE(hub.mapCardManager->mapCardList[0]->IsUnlocked);

  framework::DeveloperSwitch::Set(true);
  challenge->Level();
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 22);
  for (const auto& card : hub.mapCardManager->mapCardList) EXPECT_TRUE(card->IsUnlocked);
}

}  // namespace
}  // namespace battle
