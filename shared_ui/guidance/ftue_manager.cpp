/*
 * Plays a scene's guidance tracks step by step and remembers how far each one got. Initialize
 * starts from the stored index; afterwards a stopping step calls SaveCheckpoint and then
 * LoadSequence, which activates the next step or finishes the track. Two positions exist side by
 * side: currentFTUEIndex_ moves on after each step of this run, while the stored index moves only
 * at checkpoints. A separate finished flag in the settings answers for tracks that the current
 * scene does not hold.
 */
#include "shared_ui/guidance/ftue_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "framework/saving/player_pref_keys.h"
#include "shared_ui/guidance/ftue_initializer.h"
#include "shared_ui/guidance/ftue_sequence.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace shared_ui {

using framework::FTUEType;
using framework::PlayerPrefKeys;

std::string FTUEManager::FinishedKey(FTUEType type) { return PlayerPrefKeys::FTUEFinishedKey(type); }

// Reads before writing, so repeated IsFTUEOver calls on an ended track do not write the setting
// again.
void FTUEManager::NoteFinished(FTUEType type) {
  engine::Settings& s = engine::Engine::Current().settings();
  if (s.GetInt(FinishedKey(type), 0) != 1) s.SetInt(FinishedKey(type), 1);
}

// With three steps, a stored 2 still has the last step to play and a stored 3 is over. A track
// without steps is over at a stored 0.
bool FTUEManager::IsOver(const FTUESequenceData& data) const {
  return PlayerPrefKeys::GetCurrentFTUESequence(data.ftueType) > data.SequenceCount() - 1;
}

bool FTUEManager::IsFTUEOver(FTUEType type) {
  // Without a running engine there are no settings to read, so the answer is false.
  if (!engine::Engine::HasCurrent()) return false;
  if (FTUEManager* m = Instance())
    if (FTUESequenceData* data = m->GetFTUESequenceData(type)) {
      const bool over = m->IsOver(*data);
      if (over) NoteFinished(type);
      return over;
    }
  return engine::Engine::Current().settings().GetInt(FinishedKey(type), 0) != 0;
}

void FTUEManager::Awake() { AssignSteps(); }

// Gives each step its track and position, which StopSequence later passes back to the runner.
// Repeating it is harmless while the lists are unchanged, because the same values are written.
void FTUEManager::AssignSteps() {
  for (auto& data : FTUESequenceDataList) {
    if (!data) continue;
    for (int i = 0; i < data->SequenceCount(); ++i)
      if (FTUESequence* step = data->ftueSequences[static_cast<std::size_t>(i)].Get()) {
        step->SequenceData = data;
        step->Index = i;
      }
  }
}

FTUESequenceData* FTUEManager::GetFTUESequenceData(FTUEType type) const {
  for (const auto& data : FTUESequenceDataList)
    if (data && data->ftueType == type) return data.get();
  return nullptr;
}

void FTUEManager::Initialize(FTUEInitializer& initializer) {
  AssignSteps();  // an initializer may be created before this manager
  currentInitializer_ = &initializer;
  const FTUEType type = initializer.FTUEType();
  FTUESequenceData* data = GetFTUESequenceData(type);
  if (!data) {
    engine::log::Warning("There is no FTUE Data for " + framework::ToString(type) + " FTUE.");
    return;
  }
  currentFTUEIndex_ = 0;
  if (!IsOver(*data)) {
    LoadSequence(*data, true);
  } else {
    NoteFinished(type);
    FinishFtue(type);
    engine::log::Info("FTUE OVER");
  }
}

// With isInit the stored index picks the step; otherwise currentFTUEIndex_ does, which
// SaveCheckpoint has just set. After a step that is no checkpoint only the second has advanced, so
// reading the stored index there would play the same step again.
void FTUEManager::LoadSequence(FTUESequenceData& data, bool isInit) {
  if (IsOver(data)) {
    NoteFinished(data.ftueType);
    FinishFtue(data.ftueType);
    return;
  }
  int index = isInit ? PlayerPrefKeys::GetCurrentFTUESequence(data.ftueType) : currentFTUEIndex_;
  if (index < 0) {
    engine::log::Warning("FTUEManager: stored guidance index " + std::to_string(index) + " is negative; from the start");
    index = 0;
  }
  if (isInit) currentFTUEIndex_ = index;
  // For example, two steps with only the first a checkpoint: after the second stops, the stored
  // index is 1 and the run index 2, so IsOver is false but no step is left.
  if (index >= data.SequenceCount()) {
    // Past the last step in this run without a finished checkpoint (the last step is not
    // one): nothing more to play now; the stored index replays from its checkpoint next time.
    engine::log::Warning("FTUEManager: the " + framework::ToString(data.ftueType) +
                         " track ran past its last step without a checkpoint");
    FinishFtue(data.ftueType);
    return;
  }
  // Every step is switched off first, so only the chosen one is active afterwards.
  for (auto& step : data.ftueSequences)
    if (step) step->gameObject().SetActive(false);
  FTUESequence* step = data.ftueSequences[static_cast<std::size_t>(index)].Get();
  if (!step) {
    engine::log::Error("FTUEManager: step " + std::to_string(index) + " of the " + framework::ToString(data.ftueType) +
                       " track is missing");
    return;
  }
  step->gameObject().SetActive(true);
  step->PlaySequence();
}

// The run index moves before the early returns, so a step that is no checkpoint still leads on to
// the next. Only a checkpoint stores index + 1; at index 2 of three steps that is 3, which also
// sets the finished flag.
void FTUEManager::SaveCheckpoint(FTUESequenceData& data, int index) {
  currentFTUEIndex_ = index + 1;
  if (index < 0 || index >= data.SequenceCount()) return;
  FTUESequence* step = data.ftueSequences[static_cast<std::size_t>(index)].Get();
  if (!step || !step->IsCheckpoint()) return;
  PlayerPrefKeys::SetCurrentFTUESequence(data.ftueType, index + 1);
  if (index + 1 > data.SequenceCount() - 1) NoteFinished(data.ftueType);
}

void FTUEManager::HideHand() {
  HandCursor* hand = ftueHand.Get();
  if (!hand) return;
  // Tweens are killed before the scale is reset, since a running one could overwrite it.
  engine::KillTweens(hand->transform());
  hand->transform().SetLocalScale({1, 1, 1});
  hand->gameObject().SetActive(false);
}

// Hides the guidance objects without storing anything; callers record the finished flag themselves
// when the track is really over.
void FTUEManager::FinishFtue(FTUEType type) {
  if (FTUESequenceData* data = GetFTUESequenceData(type))
    for (auto& step : data->ftueSequences)
      if (step) step->gameObject().SetActive(false);
  if (ftueArrow) {
    engine::KillTweens(ftueArrow->transform());
    ftueArrow->SetActive(false);
  }
  HideHand();
  if (ftueText) ftueText->gameObject().SetActive(false);
}

// The save must come first, because LoadSequence reads the run index that it sets.
void FTUEManager::CompleteFTUESequence(FTUESequenceData& data, int index) {
  SaveCheckpoint(data, index);
  LoadSequence(data, false);
}

void FTUEManager::StopCurrentSequence(FTUESequenceData& data) {
  const int index = PlayerPrefKeys::GetCurrentFTUESequence(data.ftueType);
  if (index < 0 || index >= data.SequenceCount()) return;
  if (FTUESequence* step = data.ftueSequences[static_cast<std::size_t>(index)].Get()) step->StopSequence();
}

// Null entries are skipped, so a scene without tracks counts as completed.
bool FTUEManager::IsFTUECompleted() const {
  for (const auto& data : FTUESequenceDataList)
    if (data && !IsOver(*data)) return false;
  return true;
}

}  // namespace shared_ui
