/*
 * Runs one step's routine and, when the step stops, cleans up and passes control to the runner,
 * which may start the next step within the same call.
 */
#include "shared_ui/guidance/ftue_sequence.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace shared_ui {

FTUEManager* FTUESequence::ftueManager() {
  if (!manager_) manager_ = FTUEManager::Instance();
  return manager_.Get();
}

void FTUESequence::PlaySequence() {
  isConditionOver_ = false;
  guide_ = StartRoutine(Guide());
}

engine::Routine FTUESequence::Guide() { co_await engine::NextFrame(); }

void FTUESequence::StopSequence() {
  if (guide_.Running()) guide_.Kill();
  guide_ = {};
  isConditionOver_ = true;
  FTUEManager* m = ftueManager();
  if (m) m->HideHand();
  for (auto& t : ftueTexts)
    if (t) t->gameObject().SetActive(false);
  if (!m) return;
  std::shared_ptr<FTUESequenceData> track = SequenceData;  // the next step may be this object's
  // SaveCheckpoint sets the run index that LoadSequence then reads, so swapping these calls would
  // replay this step.
  m->SaveCheckpoint(*track, Index);
  m->LoadSequence(*track, false);
}

}  // namespace shared_ui
