/*
 * Carries a step from PlaySequence to StopSequence, and lets a screen tap press a chest. A step
 * that plays opens its panel, then starts its guide; StopSequence clears the tap listeners, hides
 * the panel and makes the runner load the next step within the same call.
 */
#include "shared_ui/chests/chest_sequence.h"

#include "engine/core/game_object.h"
#include "framework/core/helper.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

ChestButton* ChestSequence::Chest() const {
  auto data = sequenceData.lock();
  return data ? data->chestButton.Get() : nullptr;
}

ChestSequenceManager* ChestSequence::Manager() {
  if (!manager_) manager_ = ChestSequenceManager::Instance();
  return manager_.Get();
}

void ChestSequence::PlaySequence() {
  framework::Helper::Log("Play");
  isConditionOver = false;
  OpenPanel();
  // A step played again drops its earlier guide, so two guides never run for it at once.
  guide_.Kill();
  guide_ = StartRoutine(Guide());
}

void ChestSequence::OpenPanel() {
  framework::Helper::Log("SetActiveTrue", gameObject().name());
  gameObject().SetActive(true);
}

void ChestSequence::ClosePanel() { gameObject().SetActive(false); }

// Running out does not end a step: StopSequence has to be called by the step itself or by a
// callback it set up.
engine::Routine ChestSequence::Guide() { co_await engine::NextFrame(); }

engine::Routine ChestSequence::BaseGuide() { co_await engine::NextFrame(); }

void ChestSequence::StopSequence() {
  framework::Helper::Log("StopSequence");
  guide_.Kill();
  ChestSequenceManager* m = Manager();
  if (m) m->RemoveAllTapListener();
  ClosePanel();
  guide_ = {};
  isConditionOver = true;
  // The lock keeps the data alive while the runner uses it. The step's own state is settled by
  // now, since the next step may start inside this call. If the data is gone, the runner raises
  // its index and loads nothing.
  auto data = sequenceData.lock();
  if (m) m->CompleteChestSequence(data.get());
}

// ---------------------------------------------------------------- tap listener

void ChestTapListener::OnEnable() {
  if (ChestSequenceManager* m = ChestSequenceManager::Instance())
    token_ = m->AddTapListener([this] { OpenChest(); });
}

void ChestTapListener::OpenChest() {
  if (ChestButton* chest = _chestButton.Get()) chest->ActivateButton();
  if (ChestSequenceManager* m = ChestSequenceManager::Instance()) m->RemoveTapListener(token_);
  token_ = 0;
}

}  // namespace shared_ui
