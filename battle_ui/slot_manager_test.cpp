/*
 * Checks how picked cards become owned skills in slots. Each test builds a fresh level, picks
 * cards with an optional explicit ID, and reads the manager's list, the slot icons, the player or
 * the log. Between them they cover the first pick, the slide-in on game time, repeated picks of
 * one skill, and a pick with no slot left.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/player.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/skills/permanent_skill.h"
#include "battle_ui/slot.h"
#include "battle_ui/slot_icon.h"
#include "battle_ui/testing/skill_level.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace battle_ui {
namespace {

using battle::SkillType;
using testing::SkillLevel;

float SlotY(Slot& slot) { return slot.Rect()->anchoredPosition().y; }

TEST(SkillSlots, FirstPickMakesTheManagersOwnCopyAtLevelOneInTheFirstSlot) {
  SkillLevel level;
  // The explicit ID 7 must carry over to the copy, since GetSkill matches by ID: 7 finds it, and
  // 8, never picked, gives null.
  battle::Skill& card = level.picks.Pick(SkillType::CriticalChance, 7);
  SlotManager& slots = level.Slots();
  ASSERT_EQ(slots.ObtainedSkills.size(), 1u);
  battle::ObtainableSkill* owned = slots.ObtainedSkills[0].Get();
  ASSERT_NE(owned, nullptr);
  EXPECT_NE(owned, &card);  // the card keeps its own copy
  EXPECT_EQ(owned->ID, 7);
  EXPECT_EQ(owned->Level(), 1);
  EXPECT_TRUE(owned->IsActivated());
  EXPECT_TRUE(owned->IsPermanent());
  // Only the manager's copy was levelled and activated; the card stays at level 0 and off.
  EXPECT_EQ(card.Level(), 0);
  EXPECT_FALSE(card.IsActivated());
  EXPECT_EQ(slots.GetSkill(card), owned);
  EXPECT_EQ(slots.GetSkill(8), nullptr);
  EXPECT_EQ(owned->gameObject().parent(), level.Spawner().SlotSpawn.Get());
  EXPECT_EQ(owned->NameTag, owned->gameObject().name());
  EXPECT_EQ(owned->TypeTag(), owned);

  Slot& first = *slots.SlotList[0].Get();
  SlotIcon* icon = first.SlotIcon();
  EXPECT_EQ(owned->SlotIcon.Get(), icon);
  EXPECT_TRUE(icon->IsOccupied);
  EXPECT_EQ(icon->skillIcon->sprite(), "skill_critical_chance");
  EXPECT_FLOAT_EQ(icon->skillIcon->alpha(), 1);
  EXPECT_FALSE(slots.SlotList[1]->SlotIcon()->IsOccupied);
}

TEST(SkillSlots, TheSlotSlidesInOverHalfASecondOfGameTimeOnceTheGameRuns) {
  SkillLevel level;
  level.ui.e->RunFrames(2);
  level.picks.Pick(SkillType::CriticalDamage);
  Slot& first = *level.Slots().SlotList[0].Get();
  // The level has not started: game time stands still, and so does the slot.
  level.ui.e->RunFrames(10);
  EXPECT_FLOAT_EQ(SlotY(first), kSkillSlotHiddenY);
  level.ui.Start();
  // After 15 frames the slot is partway and after 35 it has arrived, so the half second ends
  // between those two counts.
  level.ui.e->RunFrames(15);
  EXPECT_GT(SlotY(first), 0);
  EXPECT_LT(SlotY(first), kSkillSlotHiddenY);
  level.ui.e->RunFrames(20);
  EXPECT_FLOAT_EQ(SlotY(first), 0);
  EXPECT_FLOAT_EQ(SlotY(*level.Slots().SlotList[1].Get()), kSkillSlotHiddenY);
}

TEST(SkillSlots, RepicksRaiseTheLevelOfTheOneOwnedCopyAndRestartIt) {
  SkillLevel level;
  battle::Player& player = level.ThePlayer();
  level.picks.Pick(SkillType::CriticalChance);
  battle::ObtainableSkill* owned = level.Slots().ObtainedSkills[0].Get();
  auto* crit = dynamic_cast<battle::CriticalChanceSkill*>(owned);
  ASSERT_NE(crit, nullptr);
  // The level is the index into ChanceList: entry 1 after the first pick, entry 3 after two more.
  EXPECT_FLOAT_EQ(player.CriticalChance(), crit->ChanceList[1]);
  player.SetCriticalChance(-1);  // shows the re-activation writing it again
  level.picks.Pick(SkillType::CriticalChance);
  level.picks.Pick(SkillType::CriticalChance);
  ASSERT_EQ(level.Slots().ObtainedSkills.size(), 1u);
  // The same pointer shows that a repeated pick restarts the owned object instead of replacing it.
  EXPECT_EQ(level.Slots().ObtainedSkills[0].Get(), owned);
  EXPECT_EQ(owned->Level(), 3);
  EXPECT_TRUE(owned->IsActivated());
  EXPECT_FLOAT_EQ(player.CriticalChance(), crit->ChanceList[3]);
  EXPECT_FALSE(level.Slots().SlotList[1]->SlotIcon()->IsOccupied);
}

TEST(SkillSlots, DifferentSkillsFillTheSlotsLeftToRightAndAFourthFindsNoneFree) {
  SkillLevel level;
  level.picks.Pick(SkillType::CriticalChance, 1);
  level.picks.Pick(SkillType::CriticalDamage, 2);
  level.picks.Pick(SkillType::CriticalChance, 3);  // another card, another skill by ID
  SlotManager& slots = level.Slots();
  ASSERT_EQ(slots.ObtainedSkills.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // IDs 1, 2, 3 sit at indexes 0, 1, 2, and each skill's icon is that of the slot at the same
    // index.
    EXPECT_EQ(slots.ObtainedSkills[static_cast<std::size_t>(i)]->ID, i + 1);
    EXPECT_EQ(slots.ObtainedSkills[static_cast<std::size_t>(i)]->SlotIcon.Get(),
              slots.SlotList[static_cast<std::size_t>(i)]->SlotIcon());
  }
  engine::log::Capture log;
  // ID 4 matches no owned skill although its type does, so it needs a slot of its own; ObtainSkill
  // logs and returns before making a copy.
  level.picks.Pick(SkillType::CriticalDamage, 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no free slot"));
  EXPECT_EQ(slots.ObtainedSkills.size(), 3u);
  EXPECT_EQ(slots.GetSkill(4), nullptr);
}

}  // namespace
}  // namespace battle_ui
