#pragma once
// The menu hero on the weapons tab's stage: turned by a horizontal drag, spinning slowly on
// its own, cycling through its attack, idle and ready animations, and framed by a camera
// whose distance follows the equipped weapon's length.
#include <memory>

#include "battle/weapon_store_data_list.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/path/smooth_path.h"
#include "engine/time/routine.h"
#include "engine/ui/pointer_events.h"

namespace menu {

class CharacterRotationInput : public engine::Component,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
 public:
  engine::Ref<engine::GameObject> characterTransform;
  float inputCheckTimeDelta = 0.02f;  // game seconds between two looks at the pointer
  float deadzoneDist = 10;            // pixels
  float rotationMultiplier = 0.5f;    // degrees per pixel

  bool gettingInput = false;
  float touchPosXInitial = 0;
  float touchPosXCurrent = 0;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 private:
  engine::Routine Drag();
  engine::RoutineHandle drag_;  // one drag at a time: a new press ends the last one
};

class CharacterRotation : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 20;
  engine::Ref<engine::GameObject> characterTransform;
  void Update() override;
};

class WeaponMenuCharacterAnimation : public engine::Component {
 public:
  static constexpr const char* TriggerIdleToPrepared = "SwitchToPrepared";
  static constexpr const char* TriggerPreparedToAttacking = "SwitchToAttacking";
  static constexpr const char* TriggerAttackingToIdle = "SwitchToIdle";

  engine::Ref<engine::Animator> animator;
  int animLoopCountIdle = 2, animLoopCountPrepared = 1, animLoopCountAttacking = 3;
  bool playingIdle = false, playingPrepared = false, playingAttacking = true;
  int idleCount = 0, preparedCount = 0, attackingCount = 0;

  void OnEnable() override;
  // One loop of the current animation has ended.
  void IncreaseLoopCount();
};

class CharacterCameraDistance : public engine::Component {
 public:
  engine::Ref<engine::SmoothPath> dollyScript;  // its first two waypoints: far and close
  engine::Ref<engine::GameObject> cameraTargetTransform;
  std::shared_ptr<battle::WeaponStoreDataList> weaponStoreDataList;
  float camSpeed = 0.1f;  // fraction of the remaining way per frame

  engine::Vector3 dollyClosePoint, dollyFarPoint;
  float minLength = 0, maxLength = 0;

  void Awake() override;
  void ChangeTargetPosition();
  engine::Vector3 Target() const { return target_; }
  bool Moving() const { return move_.Running(); }

 private:
  float Fraction(float length) const;
  engine::Routine Move();
  engine::Vector3 target_;
  engine::RoutineHandle move_;
};

}  // namespace menu
