/*
 * Runs the hero's drag, its camera and its animation cycle, and the info card, in engines that the
 * tests step by hand, so the passing of time is under their control. Small scenes are built in
 * code with round numbers in the public fields, and the resulting angles, positions and flags are
 * compared. The camera test works through the static equipped weapon, which it sets before each
 * move it expects.
 */
#include "menu/weapons/menu_hero.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/equipped_weapon.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "menu/weapons/weapon_info_card.h"
#include "menu/weapons/weapon_state_manager.h"

namespace menu {
namespace {

// Folds angles above 180 into negative ones, so a turn of -20 degrees that reads back as 340 is
// returned as -20.
float Yaw(const engine::GameObject& g) {
  float y = g.transform().localRotation().EulerAngles().y;
  if (y > 180) y -= 360;
  return y;
}

TEST(MenuHero, ADragPastTheDeadZoneTurnsTheHeroAndRepeatedPressesRunOneDrag) {
  engine::test::TestEngine e;
  engine::GameObject& canvas = e->CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::GameObject& area = engine::ui::CreateUIObject(canvas, "Area");
  area.GetComponent<engine::ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
  area.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({0, 0});
  area.AddComponent<engine::ui::Image>();
  engine::GameObject& hero = e->CreateObject("Hero");
  auto* input = area.AddComponent<CharacterRotationInput>();
  input->characterTransform = &hero;
  input->deadzoneDist = 10;
  input->rotationMultiplier = 0.5f;
  input->inputCheckTimeDelta = 0.05f;
  engine::ui::Input& in = engine::ui::Input::Of(*e);
  e->Step();

  in.PointerDown({500, 900});
  e->RunFrames(2);
  // Only 5 pixels from the press, under the deadzoneDist of 10.
  in.PointerMove({505, 900});  // inside the dead zone
  // Long enough for several looks at the pointer, which are 0.05 seconds apart here.
  e->RunSeconds(0.2f);
  EXPECT_NEAR(Yaw(hero), 0, 1e-3);
  // 40 pixels from the press at 0.5 degrees per pixel make 20 degrees, and a drag to the right
  // turns the yaw negative.
  in.PointerMove({540, 900});
  e->RunSeconds(0.2f);
  EXPECT_NEAR(Yaw(hero), -20, 0.01);
  in.PointerUp({540, 900});
  e->RunFrames(2);
  EXPECT_FALSE(input->gettingInput);

  // Press after press: each press ends the drag before it, so one drag turns the hero once.
  for (int i = 0; i < 3; ++i) {
    in.PointerDown({500, 900});
    e->RunFrames(2);
    in.PointerUp({500, 900});
    e->RunFrames(2);
  }
  // The same 40 pixel drag adds another -20 to the -20 the hero kept, so -40 is expected; drags
  // left running side by side would turn it further.
  in.PointerDown({500, 900});
  e->RunFrames(2);
  in.PointerMove({540, 900});
  e->RunSeconds(0.2f);
  EXPECT_NEAR(Yaw(hero), -40, 0.01);
  EXPECT_LE(input->RunningRoutineCount(), 1);
}

TEST(MenuHero, TheCameraFramesTheEquippedWeaponByItsLength) {
  engine::test::TestEngine e;
  auto list = std::make_shared<battle::WeaponStoreDataList>();
  for (float length : {2.f, 4.f, 6.f}) {
    auto stats = std::make_shared<battle::WeaponInGameStatData>();
    // One level per weapon; the lengths 2, 4 and 6 form the range whose ends belong to the close
    // and the far point.
    stats->WeaponLevelData.push_back({10, length, {}});
    list->WeaponInGameStatDataList.push_back(stats);
  }
  engine::GameObject& stage = e->CreateObject("Stage");
  auto* path = stage.AddComponent<engine::SmoothPath>();
  // The order matters: the far point comes first, the close one second.
  path->SetWaypoints({{0, 0, -10}, {0, 0, -2}});
  engine::GameObject& target = e->CreateObject("CameraTarget");
  engine::GameObject& holder = e->CreateObject("Distance");
  // Inactive until its references are set, because Awake needs them in place to work out the
  // starting target.
  holder.SetActive(false);
  auto* distance = holder.AddComponent<CharacterCameraDistance>();
  distance->dollyScript = path;
  distance->cameraTargetTransform = &target;
  distance->weaponStoreDataList = list;
  distance->camSpeed = 0.2f;
  holder.SetActive(true);
  // Half-way between -10 and -2 is -6.
  EXPECT_NEAR(distance->Target().z, -6, 1e-4) << "half-way at start";

  distance->ChangeTargetPosition();  // nothing equipped: no move
  EXPECT_FALSE(distance->Moving());
  battle::EquippedWeapon::EquipedWeaponData = list->WeaponInGameStatDataList[2];
  distance->ChangeTargetPosition();
  // The limit of 600 makes a move that never settles fail the test instead of hanging it.
  ASSERT_TRUE(e->RunUntil([&] { return !distance->Moving(); }, 600));
  EXPECT_NEAR(target.transform().position().z, -10, 1e-4) << "the longest weapon: the far point";
  // The shortest weapon, length 2, brings the camera target to the close point at -2.
  battle::EquippedWeapon::EquipedWeaponData = list->WeaponInGameStatDataList[0];
  distance->ChangeTargetPosition();
  ASSERT_TRUE(e->RunUntil([&] { return !distance->Moving(); }, 600));
  EXPECT_NEAR(target.transform().position().z, -2, 1e-4);
}

TEST(MenuHero, TheAnimationCycleCountsLoopsPerPhase) {
  engine::test::TestEngine e;
  engine::GameObject& g = e->CreateObject("Hero");
  auto* cycle = g.AddComponent<WeaponMenuCharacterAnimation>();
  // The cycle starts in attacking, so with these counts two loops lead to idle, one more to
  // prepared and a fourth back to attacking.
  cycle->animLoopCountAttacking = 2;
  cycle->animLoopCountIdle = 1;
  cycle->animLoopCountPrepared = 1;
  cycle->IncreaseLoopCount();
  EXPECT_TRUE(cycle->playingAttacking);
  cycle->IncreaseLoopCount();
  EXPECT_TRUE(cycle->playingIdle);
  cycle->IncreaseLoopCount();
  EXPECT_TRUE(cycle->playingPrepared);
  cycle->IncreaseLoopCount();
  EXPECT_TRUE(cycle->playingAttacking);
  // Zero on coming back shows that a new attacking phase counts its loops afresh.
  EXPECT_EQ(cycle->attackingCount, 0);
}

TEST(MenuHero, TheInfoCardHidesEverythingWithoutAnEquippedWeapon) {
  engine::test::TestEngine e;
  e->CreateObject("Manager").AddComponent<WeaponStateManager>();
  engine::GameObject& g = e->CreateObject("Info");
  engine::GameObject& body = g.CreateChild("Body");
  auto* info = g.AddComponent<WeaponInfoCard>();
  info->weaponInfoObjectList.emplace_back(&body);
  e->Step();
  // A manager exists but no weapon is equipped, so the update has to switch off the body, which
  // was active until now.
  info->UpdateInfoCard();
  EXPECT_FALSE(body.activeSelf());
}

}  // namespace
}  // namespace menu
