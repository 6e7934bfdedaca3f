/*
 * Presses the toggle through its event trigger and steps the engine at 60 frames a second,
 * watching whether the level list scene gets built.
 */
#include "devtools/creative_toggle.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/ui/event_trigger.h"
#include "framework/core/developer_switch.h"
#include "framework/flow/game_manager.h"

using namespace framework;
using namespace devtools;

namespace {

TEST(CreativeToggle, ThreeSecondsHeldOpensTheLevelListAShorterHoldStartsOver) {
  engine::test::TestEngine e;
  // Set after the engine is made, because each engine starts with the switch off.
  DeveloperSwitch::Set(true);
  bool built = false;
  e->RegisterScene("B_LevelSelect", [&](engine::Scene&) { built = true; });
  e->CreateObject("GameManager").AddComponent<GameManager>();
  auto* toggle = e->CreateObject("Toggle").AddComponent<CreativeToggle>();
  // The first step runs Start, which adds the trigger looked up next.
  e->Step();
  auto* trigger = toggle->GetComponent<engine::ui::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  engine::ui::PointerEventData data;

  trigger->OnPointerDown(data);
  for (int i = 0; i < 174; ++i) e->Step();  // 2.9 s
  trigger->OnPointerUp(data);
  e->Step();
  EXPECT_EQ(toggle->elapsedTime, 0);
  trigger->OnPointerDown(data);
  // Had the first hold been kept, this would reach 5.8 s and open the list.
  for (int i = 0; i < 174; ++i) e->Step();
  EXPECT_FALSE(built);
  // Six more steps complete the 3 s; the others leave time for the scene to load.
  for (int i = 0; i < 30; ++i) e->Step();  // the load replaces the toggle's scene
  EXPECT_TRUE(built);
}

TEST(CreativeToggle, OpensNothingWithoutTheSwitch) {
  engine::test::TestEngine e;
  bool built = false;
  e->RegisterScene("B_LevelSelect", [&](engine::Scene&) { built = true; });
  e->CreateObject("GameManager").AddComponent<GameManager>();
  auto* toggle = e->CreateObject("Toggle").AddComponent<CreativeToggle>();
  e->Step();
  engine::ui::PointerEventData data;
  toggle->GetComponent<engine::ui::EventTrigger>()->OnPointerDown(data);
  // 240 steps are 4 s, well past the hold time, so only the switch can be what stops the load.
  for (int i = 0; i < 240; ++i) e->Step();
  EXPECT_FALSE(built);
}

}  // namespace
