/*
 * Checks skills through a whole level: a cooldown skill that takes a slot, and consumables that
 * take none. Each test starts a quiet level, picks cards through its picker, advances game time
 * where needed and reads the result from the player, the slot icons or the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/skills/arrow_skill.h"
#include "battle/skills/consumable_skills.h"
#include "battle/testing/skill_pick.h"
#include "battle_ui/slot.h"
#include "battle_ui/slot_icon.h"
#include "battle_ui/testing/skill_level.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/economy/game_economy.h"
#include "services/remote/remote_config_manager.h"

// Skills seen on the level screen's own slots.
namespace battle_ui {
namespace {

using battle::ArrowSkill;
using battle::Coin;
using battle::Player;
using battle::Skill;
using battle::SkillType;
using battle::testing::ChildrenNamed;
using battle::testing::Owned;
using testing::SkillLevel;

const engine::Vector3 kOnScreen{0, 0, 3};

// Needs a skill that already holds a slot: the Ref is dereferenced untested, and the cast to a
// reference throws if the icon is of another type.
SlotIcon& IconOf(const battle::ObtainableSkill& skill) { return dynamic_cast<SlotIcon&>(*skill.SlotIcon.Get()); }

TEST(ArrowSkill, DeploysAtOnceThenEveryPeriodOfGameTimeAndStandsStillWhileTimeIsStopped) {
  SkillLevel level;
  level.StartQuiet();
  level.PlaceEnemy(kOnScreen);
  engine::log::Capture log;
  level.picks.Pick(SkillType::Arrow);
  ArrowSkill& arrows = Owned<ArrowSkill>(level);
  const float period = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectArrowDuration();
  EXPECT_FLOAT_EQ(arrows.duration, period);
  EXPECT_EQ(ChildrenNamed(arrows.gameObject(), "Arrows"), 1);
  auto deployments = [&] {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == "SkillDeployed";
    return n;
  };
  EXPECT_EQ(deployments(), 1);
  // The first deployment came with the pick. At period - 0.2 there is still one, and 0.4 s later,
  // at period + 0.2, the second has come.
  level.Seconds(period - 0.2f);
  EXPECT_EQ(deployments(), 1);
  level.Seconds(0.4f);
  EXPECT_EQ(deployments(), 2);
  // Time scale 0: no deployment and the slot's fill stands where it was.
  level.Seconds(period / 2);
  level.E().Pause(engine::PauseReason::Popup);
  // The clock stands at 1.5 periods + 0.2 s, so the fill is off one half by 0.2 / period; the 0.05
  // tolerance allows that from a 4 s period up.
  const float fill = IconOf(arrows).cooldownImage->fillAmount();
  EXPECT_NEAR(fill, 0.5f, 0.05f);
  level.Seconds(3 * period);
  EXPECT_EQ(deployments(), 2);
  EXPECT_FLOAT_EQ(IconOf(arrows).cooldownImage->fillAmount(), fill);
  level.E().Resume(engine::PauseReason::Popup);
  // Game time reaches 2 periods + 0.4 s, just past the third deployment at 2 periods; the three
  // stopped periods count for nothing.
  level.Seconds(period / 2 + 0.2f);
  EXPECT_EQ(deployments(), 3);
}

TEST(ConsumableSkills, HealAndCoinFollowTheExperienceLevelAndActOnTheCardsOwnCopyEachPick) {
  SkillLevel level;
  level.StartQuiet();
  Player& player = level.ThePlayer();
  player.SetCurrentLevel(2);
  player.SetHealth(50);
  Skill& heal = level.picks.Card(SkillType::Heal);
  // The experience level indexes the list: level 2 reads entry 2, counted from 0, which is 20.
  EXPECT_EQ(heal.LevelInfo(), "20");  // the built-in "15,15,20,20,30,30"
  level.picks.Pick(SkillType::Heal);
  EXPECT_FLOAT_EQ(player.Health(), 70);
  level.picks.Pick(SkillType::Heal);
  level.picks.Pick(SkillType::Heal);
  // 70 + 20 + 20 would be 110; health stops at 100.
  EXPECT_FLOAT_EQ(player.Health(), 100);  // never more
  EXPECT_EQ(heal.Level(), 0);
  EXPECT_TRUE(heal.IsActivated());
  player.SetCurrentLevel(40);
  EXPECT_EQ(heal.LevelInfo(), "30");  // past the end: the last entry

  auto& coin = dynamic_cast<Coin&>(level.picks.Card(SkillType::Coin));
  player.SetCurrentLevel(3);
  const int before = framework::GameEconomy::InGameMoney();
  EXPECT_EQ(coin.LevelInfo(), std::to_string(coin.GoldValues[3]));
  level.picks.Pick(SkillType::Coin);
  EXPECT_EQ(framework::GameEconomy::InGameMoney(), before + coin.GoldValues[3]);
  EXPECT_EQ(coin.Level(), 0);
  EXPECT_TRUE(level.Slots().ObtainedSkills.empty());
  for (const auto& slot : level.Slots().SlotList) EXPECT_FALSE(slot->SlotIcon()->IsOccupied);

  engine::log::Capture log;
  heal.DeactivateSkill();  // not supported: logged, nothing changes
  EXPECT_TRUE(heal.IsActivated());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be deactivated"));
}

}  // namespace
}  // namespace battle_ui
