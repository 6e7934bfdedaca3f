// The weapons tab in the real menu: the hero's animation cycle, the stage camera that frames
// the equipped weapon, and a card press that ends a running list scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/equipped_weapon.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/path/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_rect.h"
#include "menu/menu_screen.h"
#include "menu/weapons/menu_hero.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/testing/main_menu.h"

namespace {

using scenes::testing::MainMenuTest;

// Records the animator's state after every frame but keeps it only when it changes, so `states`
// becomes the list of phases in the order they were entered, however many frames each one lasted.
TEST_F(MainMenuTest, TheHerosAnimationCyclesThroughItsThreePhasesWhileTheTabShows) {
  OpenMenu();
  Click(menu::kWeaponsFooterButtonName);
  auto* cycle = e->FindObjectOfType<menu::WeaponMenuCharacterAnimation>();
  ASSERT_NE(cycle, nullptr);
  engine::Animator* animator = cycle->animator.Get();
  ASSERT_NE(animator, nullptr);
  // Opening the tab may already have fired triggers, so the log's length is noted and only later
  // entries are judged.
  const std::size_t before = animator->triggerLog().size();
  std::vector<std::string> states;
  for (int frame = 0; frame < 60 * 9; ++frame) {
    e->Step();
    if (states.empty() || states.back() != animator->currentState()) states.push_back(animator->currentState());
  }
  const std::vector<std::string> asked(animator->triggerLog().begin() + static_cast<long>(before),
                                       animator->triggerLog().end());
  // Stops the test before the indexing below could run past the end of a short log.
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0], menu::WeaponMenuCharacterAnimation::TriggerAttackingToIdle);
  EXPECT_EQ(asked[1], menu::WeaponMenuCharacterAnimation::TriggerIdleToPrepared);
  EXPECT_EQ(asked[2], menu::WeaponMenuCharacterAnimation::TriggerPreparedToAttacking);
  // The first trigger asked for leads from attacking to idle, so states[0] is the attacking phase.
  // With three phases the fourth entry is the first one again: attacking, idle, prepared,
  // attacking.
  ASSERT_GE(states.size(), 4u);
  EXPECT_NE(states[0], states[1]);
  EXPECT_EQ(states[3], states[0]) << "back to the attacking phase";

  // Leaving and reopening the tab starts the cycle again at its attacking phase.
  Click(menu::kJourneyFooterButtonName);
  Click(menu::kWeaponsFooterButtonName);
  EXPECT_EQ(animator->currentState(), states[0]);
  EXPECT_TRUE(cycle->playingAttacking);
}

TEST_F(MainMenuTest, TheStageCameraFollowsTheTargetThatFramesTheEquippedWeapon) {
  OpenMenu();
  Click(menu::kWeaponsFooterButtonName);
  menu::WeaponStore* bat = Card("BAT");
  ASSERT_NE(bat, nullptr);
  Click(In(*bat, menu::kCardMainButtonName));
  Click(In(*bat, menu::kCardUnlockName));
  Click(In(*bat, menu::kCardEquipName));
  auto* distance = e->FindObjectOfType<menu::CharacterCameraDistance>();
  ASSERT_NE(distance, nullptr);
  ASSERT_TRUE(e->RunUntil([&] { return !distance->Moving(); }, 600));
  // Once the target has come to rest, one more frame lets the camera take over its final position
  // before it is read.
  e->Step();
  engine::GameObject* camera = e->Find(menu::kStageCameraName);
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<engine::Camera>(), nullptr);
  EXPECT_NE(camera->tag(), engine::Camera::kMainCameraTag) << "the interface's screen points stay its own";
  const engine::Vector3 at = camera->transform().position();
  // The camera is compared with two things: the computed framing point and the transform it
  // follows. The second check is ten times tighter, as the camera should sit on that transform.
  EXPECT_NEAR((at - distance->Target()).Magnitude(), 0, 1e-3f);
  EXPECT_NEAR((at - distance->cameraTargetTransform->transform().position()).Magnitude(), 0, 1e-4f);
  // It looks at the hero.
  auto* hero = e->FindObjectOfType<menu::WeaponMenuCharacterAnimation>();
  ASSERT_NE(hero, nullptr);
  const engine::Vector3 toHero = (hero->transform().position() - at).Normalized();
  // Both vectors have length one, so the dot product is the cosine of the angle between them;
  // 0.999 allows about 2.6 degrees.
  EXPECT_GT(engine::Vector3::Dot(camera->transform().forward(), toHero), 0.999f);
}

TEST_F(MainMenuTest, PressingACardEndsARunningScrollWhereItStandsAndRunsItsAction) {
  OpenMenu();
  Click(menu::kWeaponsFooterButtonName);
  auto* manager = menu::WeaponStateManager::Instance();
  ASSERT_TRUE(manager && manager->WeaponListScroll);
  menu::WeaponScroll& scroll = *manager->WeaponListScroll;
  engine::ui::ScrollRect& rect = *scroll.scrollRect;
  menu::WeaponStore* bat = Card("BAT");
  ASSERT_NE(bat, nullptr);
  // Goes two levels up from the card and counts the children there, one for each entry of the
  // list. More than two are needed so that there is a distance to scroll.
  const int count = static_cast<int>(bat->gameObject().parent()->parent()->children().size());
  ASSERT_GT(count, 2);
  int actions = 0;
  // A slow scroll from the top towards the last card, as the offers' grants start one.
  scroll.SetScrollPosition(count, count - 1, [&] { ++actions; }, 0, 0.5f, true, false);
  // Ten frames put the scroll under way without finishing it: it must still be running and have
  // left 1, the top of the list.
  e->RunFrames(10);
  ASSERT_TRUE(scroll.Scrolling());
  const float moving = rect.verticalNormalizedPosition();
  ASSERT_LT(moving, 1.f);

  // Pressing the top card's tap area (held, not released): a point where its button is on top.
  engine::ui::Input& input = engine::ui::Input::Of(*e);
  engine::GameObject& tap = In(*bat, menu::kCardMainButtonName);
  auto centre = input.ScreenCenterOf(tap);
  ASSERT_TRUE(centre);
  std::optional<engine::Vector2> point;
  // Tries a grid around the centre in steps of 20, at most 49 by 15 points, and both loops end at
  // the first hit. The centre alone won't do, since another graphic may cover it.
  for (float dx = -480; dx <= 480 && !point; dx += 20)
    for (float dy = -140; dy <= 140 && !point; dy += 20) {
      const engine::Vector2 p{centre->x + dx, centre->y + dy};
      // The raycast returns the graphic that would take the press, so comparing its object's
      // address with the tap area rules out points where something else lies on top.
      engine::ui::Graphic* hit = input.Raycast(p);
      if (hit && &hit->gameObject() == &tap) point = p;
    }
  ASSERT_TRUE(point) << "no point of the card where its tap area takes the press";
  input.PointerDown(*point);
  e->RunFrames(3);
  EXPECT_FALSE(scroll.Scrolling());
  // Cutting the scroll short must still run its completion action, once; a caller that waits for
  // it would otherwise never go on.
  EXPECT_EQ(actions, 1);
  const float stopped = rect.verticalNormalizedPosition();
  EXPECT_GT(stopped, 0.1f) << "it ends where it stands, far from the last card";
  e->RunFrames(30);
  // Exact equality is meant: thirty more frames must not move the list at all, nor run the action
  // a second time.
  EXPECT_EQ(rect.verticalNormalizedPosition(), stopped);
  EXPECT_EQ(actions, 1);
}

}  // namespace
