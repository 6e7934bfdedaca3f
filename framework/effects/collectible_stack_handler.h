#pragma once
// A swinging stack of collected objects: objects are added one by one at the top (0.08 s of
// real time apart), each follows the one below it at `distance` along the stack's direction
// with a smoothed lag (game time, so the swing stands still while the game is paused), a wave
// of pops can run from the top down, and objects can be removed singly or from an index up.
// Fill the authored fields before the component is created.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/effects/collect_way.h"
#include "framework/effects/stack_object.h"

#include <vector>

namespace framework {

class CollectibleStackHandler : public engine::Component {
 public:
  std::vector<engine::Ref<StackObject>> stackList;  // bottom first
  bool isMexicanWaveOn = false;
  engine::Ref<engine::GameObject> initTransform;  // the anchor the bottom object follows
  float smoothSpeed = 10;
  engine::Prefab stackObject;  // carries a StackObject
  framework::CollectWay CollectWay = framework::CollectWay::up;
  float mexicanWaveDelayRate = 15;
  engine::Vector3 wayVector{};
  float distance = 1.2f;
  engine::Event<> OnStackListUpdated;

  void Awake() override;
  void Update() override;

  void AddCollectableAsync(int amount);
  // An index outside the stack is logged and changes nothing.
  void RemoveAtGivenIndexOfList(int index);
  // The top: destroyed; lower: every object from the top down to index leaves the stack and
  // stays where it is; above the top: nothing.
  void RemoveAtFromGivenIndexOfList(int index);
  void DoMexicanWave();
  engine::Vector3 LastCollectablePos() const;
  void SetCollectablesIndex();
  int count() const { return static_cast<int>(stackList.size()); }

 private:
  engine::Routine Add(int amount);
  void Prune();  // drops objects destroyed from outside
  engine::RoutineHandle addRoutine_;
};

}  // namespace framework
