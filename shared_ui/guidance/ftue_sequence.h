#pragma once
// Base of every guidance step. The runner activates a step and calls PlaySequence, which runs
// its Guide routine; the step calls StopSequence once the player has done what it asked, and
// the runner saves a checkpoint (when the step is one) and plays the next step.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "shared_ui/guidance/ftue_sequence_data.h"

namespace engine::ui {
class Text;
}

namespace shared_ui {

class FTUEManager;

class FTUESequence : public engine::Component {
 public:
  // Scene data.
  bool isCheckpoint = false;
  std::vector<engine::Ref<engine::ui::Text>> ftueTexts;  // hidden when the step stops

  // Set by the manager when it is created; an empty track until then.
  std::shared_ptr<FTUESequenceData> SequenceData = std::make_shared<FTUESequenceData>();
  int Index = 0;

  bool IsCheckpoint() const { return isCheckpoint; }
  framework::FTUEType FtueType() const { return SequenceData->ftueType; }
  bool isConditionOver() const { return isConditionOver_; }
  bool IsGuiding() const { return guide_.Running(); }

  FTUEManager* ftueManager();

  virtual void PlaySequence();
  virtual void StopSequence();

 protected:
  // The step's own guidance; the base waits one frame.
  virtual engine::Routine Guide();

 private:
  engine::Ref<FTUEManager> manager_;
  engine::RoutineHandle guide_;
  bool isConditionOver_ = false;
};

// A sample step with no behaviour of its own.
class ExampleFTUESequence : public FTUESequence {};

}  // namespace shared_ui
