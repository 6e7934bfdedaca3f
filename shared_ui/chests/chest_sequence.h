#pragma once
// Base of every chest opening step. The runner calls PlaySequence; the step runs its guide
// routine and calls StopSequence when it is done, which moves the runner to the next step.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace shared_ui {

class ChestButton;
class ChestSequenceManager;
struct ChestSequenceData;

class ChestSequence : public engine::Component {
 public:
  bool isConditionOver = false;  // false while the step plays
  std::weak_ptr<ChestSequenceData> sequenceData;  // given by the chest when it is enabled

  ChestButton* Chest() const;
  ChestSequenceManager* Manager();

  void PlaySequence();
  virtual void OpenPanel();
  virtual void ClosePanel();
  virtual void StopSequence();

 protected:
  // The step's own work; every step ends it by awaiting BaseGuide().
  virtual engine::Routine Guide();
  engine::Routine BaseGuide();

 private:
  engine::Ref<ChestSequenceManager> manager_;
  engine::RoutineHandle guide_;
};

// Opens its chest on a tap anywhere on the screen (the runner's tap catcher).
class ChestTapListener : public engine::Component {
 public:
  engine::Ref<ChestButton> _chestButton;

  void OnEnable() override;
  void OpenChest();

 private:
  engine::EventToken token_ = 0;
};

}  // namespace shared_ui
