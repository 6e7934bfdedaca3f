/*
 * Drives the hero on the weapons page: turning by drag, a steady spin, the animation cycle and the
 * camera's distance. The drag runs as a polling routine between pointer down and pointer up, while
 * the spin is applied in Update. The animation cycle advances through calls to IncreaseLoopCount.
 * The camera part measures the weapon lengths in Awake, and ChangeTargetPosition later moves the
 * camera target to suit the equipped weapon.
 */
#include "menu/weapons/menu_hero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/equipped_weapon.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"

namespace menu {

// ---- turning by drag

void CharacterRotationInput::OnPointerDown(engine::ui::PointerEventData& data) {
  gettingInput = true;
  touchPosXInitial = touchPosXCurrent = data.position.x;
  // Pointer up only clears the flag, so an old loop may still be waiting when the next press sets
  // it again; stopping it keeps two loops from turning the hero at once.
  StopRoutine(drag_);
  drag_ = StartRoutine(Drag());
}

void CharacterRotationInput::OnPointerUp(engine::ui::PointerEventData&) {
  gettingInput = false;
  touchPosXInitial = touchPosXCurrent = 0;
}

engine::Routine CharacterRotationInput::Drag() {
  engine::ui::Input& input = engine::ui::Input::Of(engine());
  // The start is read again from the same source the loop polls, so the differences compare like
  // with like.
  touchPosXInitial = input.pointerPosition().x;
  while (gettingInput) {
    const float x = input.pointerPosition().x;
    touchPosXCurrent = x;
    engine::log::Info("INITIAL (" + std::to_string(touchPosXInitial) + ") - CURR (" + std::to_string(touchPosXCurrent) +
                      ")");
    const float d = touchPosXCurrent - touchPosXInitial;
    // Small moves add up, because the start stays put until the dead zone is passed. With a dead
    // zone of 5, a move of 3 does nothing, and 3 more give d = 6, which turns the hero by all 6
    // and restarts the count from x.
    if (std::fabs(d) > deadzoneDist && x != 0) {
      touchPosXInitial = x;
      if (engine::GameObject* hero = characterTransform.Get())
        hero->transform().SetLocalRotation(
            engine::Quaternion::AngleAxis(-d * rotationMultiplier, engine::Vector3::up()) *
            hero->transform().localRotation());
    }
    co_await engine::WaitSeconds(inputCheckTimeDelta, engine::TimeStream::Scaled);
  }
}

// ---- idle spin

void CharacterRotation::Update() {
  // Scaling by deltaTime makes the speed independent of the frame rate.
  if (engine::GameObject* hero = characterTransform.Get())
    hero->transform().SetLocalRotation(
        engine::Quaternion::AngleAxis(kDegreesPerSecond * engine().time().deltaTime, engine::Vector3::up()) *
        hero->transform().localRotation());
}

// ---- animation cycle

void WeaponMenuCharacterAnimation::OnEnable() {
  // Each enabling restarts the cycle at attacking, with exactly one of the three flags set.
  idleCount = preparedCount = attackingCount = 0;
  playingIdle = playingPrepared = false;
  playingAttacking = true;
}

// Counts one finished loop of the current state and moves on at its limit: attacking, idle,
// prepared, attacking again. With animLoopCountAttacking = 3, two calls only count and the third
// fires the trigger to idle. The state advances even without an animator.
void WeaponMenuCharacterAnimation::IncreaseLoopCount() {
  auto trigger = [this](const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
  };
  if (playingAttacking) {
    if (++attackingCount < animLoopCountAttacking) return;
    attackingCount = 0;
    playingAttacking = false;
    playingIdle = true;
    trigger(TriggerAttackingToIdle);
  } else if (playingIdle) {
    if (++idleCount < animLoopCountIdle) return;
    idleCount = 0;
    playingIdle = false;
    playingPrepared = true;
    trigger(TriggerIdleToPrepared);
  } else if (playingPrepared) {
    if (++preparedCount < animLoopCountPrepared) return;
    preparedCount = 0;
    playingPrepared = false;
    playingAttacking = true;
    trigger(TriggerPreparedToAttacking);
  }
}

// ---- camera distance

void CharacterCameraDistance::Awake() {
  bool any = false;
  if (weaponStoreDataList)
    for (const auto& stats : weaponStoreDataList->WeaponInGameStatDataList) {
      if (!stats || stats->WeaponLevelData.empty()) continue;
      const float l = stats->WeaponLevelData[0].length;
      // The first usable weapon seeds both ends, so the fields' earlier values do not count.
      // Lengths 1.5, 0.8 and 2.0 give a range of 0.8 to 2.0.
      minLength = any ? std::min(minLength, l) : l;
      maxLength = any ? std::max(maxLength, l) : l;
      any = true;
    }
  // Waypoint 0 is the far end and waypoint 1 the close end, both taken as offsets from the path's
  // position.
  if (engine::SmoothPath* path = dollyScript.Get(); path && path->waypointCount() >= 2) {
    const engine::Vector3 origin = path->transform().position();
    dollyFarPoint = origin + path->waypoints()[0];
    dollyClosePoint = origin + path->waypoints()[1];
  }
  // The camera target starts midway between the two points, or at the close one when there is no
  // range of lengths.
  const float f = minLength == maxLength ? 0.f : 0.5f;
  target_ = dollyClosePoint + (dollyFarPoint - dollyClosePoint) * f;
  // The camera that follows the target starts there, not at the stage's origin.
  if (engine::GameObject* cam = cameraTargetTransform.Get()) cam->transform().SetPosition(target_);
}

// Places a length within the measured range: 1.4 between 0.8 and 2.0 gives 0.5. Equal ends return
// 0 first, which avoids dividing by zero, and lengths outside the range are clamped to its ends.
float CharacterCameraDistance::Fraction(float length) const {
  if (minLength == maxLength) return 0;
  return std::clamp((length - minLength) / (maxLength - minLength), 0.f, 1.f);
}

void CharacterCameraDistance::ChangeTargetPosition() {
  // A move still under way is stopped, so two routines do not pull the camera target to different
  // places.
  StopRoutine(move_);
  move_ = StartRoutine(Move());
}

engine::Routine CharacterCameraDistance::Move() {
  const auto& data = battle::EquippedWeapon::EquipedWeaponData;
  if (!data || data->WeaponLevelData.empty()) co_return;
  // The shortest weapon puts the target at the close point and the longest at the far point.
  target_ = dollyClosePoint + (dollyFarPoint - dollyClosePoint) * Fraction(data->WeaponLevelData[0].length);
  for (;;) {
    // Fetched anew every frame, since the object may be destroyed between two steps.
    engine::GameObject* cam = cameraTargetTransform.Get();
    if (!cam) co_return;
    const engine::Vector3 at = cam->transform().position();
    if (std::fabs(at.Magnitude() - target_.Magnitude()) <= 0.05f) {
      cam->transform().SetPosition(target_);
      co_return;
    }
    // Covers a share of the remaining way per frame: with camSpeed 0.1, a gap of 10 shrinks to 9,
    // then 8.1. The clamp keeps a larger value from overshooting the target.
    cam->transform().SetPosition(at + (target_ - at) * std::clamp(camSpeed, 0.f, 1.f));
    co_await engine::NextFrame();
  }
}

}  // namespace menu
