/*
 * Checks the skill model through a test level: picks go in through cards, and the results are read
 * from the copy the slots hold and from the player. Two of the tests pin down which state a copy
 * carries over and which it starts without. The last builds a skill from each catalog template, so
 * a template with the wrong kind, name or level shows up here.
 */
#include <gtest/gtest.h>

#include "battle/player.h"
#include "battle/skills/permanent_skill.h"
#include "battle/skills/skill_catalog.h"
#include "battle/testing/skill_level.h"
#include "engine/core/log.h"

namespace battle {
namespace {

using testing::SkillLevel;

TEST(CriticalSkills, EachLevelWritesItsTableEntryOverThePlayersValueAndThePastEndRepeatsTheLast) {
  SkillLevel level;
  Player& player = level.ThePlayer();
  // Levels 1..8 against a six-entry table: entries 1..5, then the last again.
  const int expected[] = {1, 2, 3, 4, 5, 5, 5, 5};
  // After pick n the skill is at level n and reads entry n, held to the last index: the first pick
  // (pick 0) gives entry 1, the eighth gives entry 5. Entry 0 is never applied.
  for (int pick = 0; pick < 8; ++pick) {
    level.picks.Pick(SkillType::CriticalDamage);
    auto* owned = dynamic_cast<CriticalDamageSkill*>(level.Slots().ObtainedSkills.at(0).Get());
    ASSERT_NE(owned, nullptr);
    ASSERT_EQ(owned->DamageRateList.size(), 6u);
    EXPECT_EQ(owned->Level(), pick + 1);
    EXPECT_FLOAT_EQ(player.CriticalDamage(), owned->DamageRateList[static_cast<std::size_t>(expected[pick])]);
  }
  // Deactivating leaves the value on the player.
  level.Slots().ObtainedSkills[0]->DeactivateSkill();
  EXPECT_FLOAT_EQ(player.CriticalDamage(), 3.0f);
}

TEST(SkillCopies, ACopyTakesTheAuthoredFieldsButNoneOfTheRunTimeState) {
  SkillLevel level;
  Skill& card = level.picks.Card(SkillType::CriticalChance, 5);
  auto& cardCrit = dynamic_cast<CriticalChanceSkill&>(card);
  cardCrit.ChanceList = {0.5f, 0.6f};
  cardCrit.levelInfo = "edited";
  // The card must be edited before this call, which is what puts the owned copy into the slots.
  card.InitializeSkill();
  auto* owned = dynamic_cast<CriticalChanceSkill*>(level.Slots().ObtainedSkills.at(0).Get());
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->ChanceList, cardCrit.ChanceList);
  EXPECT_EQ(owned->levelInfo, "edited");
  EXPECT_EQ(owned->slotIconSprite, cardCrit.slotIconSprite);
  EXPECT_EQ(owned->skillType, SkillType::CriticalChance);
  // Level 1 reads entry 1 of the edited list, hence 0.6 and not 0.5.
  EXPECT_FLOAT_EQ(level.ThePlayer().CriticalChance(), 0.6f);
  // Only its own handler listens to its timer; the card's copy has no slot.
  EXPECT_EQ(owned->TimeEnd().Count(), 1u);
  EXPECT_EQ(card.TimeEnd().Count(), 1u);
  EXPECT_EQ(cardCrit.SlotIcon.Get(), nullptr);

  // A copy of the slot's copy (which holds a slot icon and an ID) starts free of both.
  Skill* again = Skill::InstantiateCopy(*owned, *level.Spawner().SlotSpawn.Get());
  auto* second = dynamic_cast<CriticalChanceSkill*>(again);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->SlotIcon.Get(), nullptr);
  EXPECT_EQ(second->ID, 0);
  EXPECT_FALSE(second->IsActivated());
  // Unlike the icon, the ID and the activation, the level does carry over to a copy.
  EXPECT_EQ(second->Level(), owned->Level());
  EXPECT_EQ(second->TimeEnd().Count(), 1u);
}

TEST(SkillCatalog, EveryTemplateBuildsItsKindAndUnknownKindsHaveNone) {
  SkillLevel level;
  for (const SkillTemplate& t : SkillCatalog::All(level.E())) {
    Skill* s = Skill::Instantiate(t.Build, t.Name, *level.Spawner().SlotSpawn.Get());
    ASSERT_NE(s, nullptr) << t.Name;
    EXPECT_EQ(s->skillType, t.Type) << t.Name;
    EXPECT_EQ(s->gameObject().name(), t.Name);
    EXPECT_EQ(s->Level(), 0) << t.Name;
  }
  // The enum has a fixed underlying type, so casting a value with no enumerator is well defined.
  EXPECT_FALSE(SkillCatalog::Of(level.E(), static_cast<SkillType>(100)).Build);
}

}  // namespace
}  // namespace battle
