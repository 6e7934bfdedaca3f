/*
 * Drives an opening as a chain of calls around CurrentSequenceIndex. StartFirstSequence takes the
 * runner, InitChestOpening resets the index and LoadChestSequence plays the step at that index.
 * When the step stops itself, CompleteChestSequence raises the index and loads again, until the
 * index passes the last step and FinishChestOpening releases the runner. The tap methods share one
 * event and one full-screen button among the steps.
 */
#include "shared_ui/chests/chest_sequence_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/core/helper.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/level_exit.h"

namespace shared_ui {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

IBundleChestOpener* ChestSequenceManager::BundleChestOpeningUI() {
  // The search is made once, and a failed one is remembered too, so an opener added later is not
  // found.
  if (!bundleSearched_) {
    bundleSearched_ = true;
    if (auto* opener = GetComponentInChildren<IBundleChestOpener>(true))
      bundleChestOpeningUI_ = dynamic_cast<engine::Component*>(opener);
  }
  // The opener is kept as a Component because the interface itself is not one; the cast back gives
  // null when there is none.
  return dynamic_cast<IBundleChestOpener*>(bundleChestOpeningUI_.Get());
}

shared_ui::ChestRewardPanel* ChestSequenceManager::ChestRewardPanel() {
  // Looked up again on each call while nothing has been found. The type is written with its
  // namespace because this method's name hides it inside the class.
  if (!chestRewardPanel_) chestRewardPanel_ = GetComponent<shared_ui::ChestRewardPanel>();
  return chestRewardPanel_.Get();
}

void ChestSequenceManager::OnEnable() {
  if (menuButton) menuListener_ = menuButton->onClick.AddListener([this] { GoBackToMenu(); });
  if (TapButton) tapListener_ = TapButton->onClick.AddListener([this] { Tap(); });
  transform().SetAsLastSibling();  // drawn over the screen it opens on
}

void ChestSequenceManager::OnDisable() {
  if (menuButton) menuButton->onClick.RemoveListener(menuListener_);
  if (TapButton) TapButton->onClick.RemoveListener(tapListener_);
  menuListener_ = tapListener_ = 0;
}

// ---------------------------------------------------------------- openings

void ChestSequenceManager::StartFirstSequence(ChestButton* chest) {
  if (IsOpeningStarted) return;
  IsOpeningStarted = true;
  InitChestOpening(chest);
}

void ChestSequenceManager::InitChestOpening(ChestButton* chest) {
  ChestSequenceData* data = chest ? chest->chestSequenceData.get() : nullptr;
  if (!data) {
    engine::log::Warning("There is no sequenceData for " + (chest ? chest->name() : std::string("(none)")) + " .");
    // Nothing will finish this opening, so the runner must not stay taken by it.
    IsOpeningStarted = false;
    return;
  }
  if (IsChestOpened(*data)) {
    FinishChestOpening();
    framework::Helper::Log("Chest Opened");
    return;
  }
  framework::Helper::Log("InitChestOpening");
  SetShown(menuButton.Get(), false);
  CurrentSequenceIndex = 0;
  CurrentChestButton = chest;
  OpenedChestCount += 1;
  OnChestOpeningInitialized.Raise();
  LoadChestSequence(data);
}

bool ChestSequenceManager::IsChestOpened(const ChestSequenceData& data) const {
  // With 3 steps the indexes 0 to 2 are playable, and index 3 (3 > 2) means the opening is over.
  return CurrentSequenceIndex > data.SequenceCount() - 1;
}

void ChestSequenceManager::LoadChestSequence(ChestSequenceData* data) {
  if (!data) return;
  if (IsChestOpened(*data)) {
    FinishChestOpening();
    return;
  }
  // All steps are switched off first, so the one activated below is the only step of this chest
  // left showing.
  for (auto& step : data->chestSequences)
    if (ChestSequence* s = step.Get()) s->gameObject().SetActive(false);
  ChestSequence* current = data->chestSequences[static_cast<std::size_t>(CurrentSequenceIndex)].Get();
  if (!current) {
    // A step that is gone (destroyed with its screen) is passed over.
    engine::log::Warning("ChestSequenceManager: step " + std::to_string(CurrentSequenceIndex) + " is missing");
    // Raises the index and loads again, so several missing steps in a row are skipped one by one
    // until a present step or the end is reached.
    CompleteChestSequence(data);
    return;
  }
  current->gameObject().SetActive(true);
  current->PlaySequence();
}

void ChestSequenceManager::CompleteChestSequence(ChestSequenceData* data) {
  CurrentSequenceIndex += 1;
  LoadChestSequence(data);
}

void ChestSequenceManager::FinishChestOpening() {
  framework::Helper::Log("FINISHED");
  // Raised before the state is reset: a listener that calls StartFirstSequence here is ignored,
  // because the runner is still taken.
  OnChestFinished.Raise();
  IsOpeningStarted = false;
  CurrentSequenceIndex = 0;
  CurrentChestButton.Reset();
}

// ---------------------------------------------------------------- payment

bool ChestSequenceManager::AcceptsPress(const ChestButton& chest) const {
  if (IsOpeningStarted) return false;
  ChestButton* waiting = awaitingPayment_.Get();
  // With no payment pending any chest may be pressed; otherwise only the chest that is waiting for
  // its result.
  return !waiting || waiting == &chest;
}

void ChestSequenceManager::SetAwaitingPayment(ChestButton* chest) { awaitingPayment_ = chest; }

// ---------------------------------------------------------------- taps

engine::EventToken ChestSequenceManager::AddTapListener(std::function<void()> action) {
  SetShown(TapButton.Get(), true);
  return OnTapPressed.Subscribe(std::move(action));
}

void ChestSequenceManager::RemoveTapListener(engine::EventToken token) {
  // The caption and the tap catcher are hidden even for token 0, which means nothing was
  // subscribed, and even if other listeners remain.
  SetShown(tapToContinueText.Get(), false);
  SetShown(TapButton.Get(), false);
  if (token) OnTapPressed.Unsubscribe(token);
}

// Drops the listeners only; the caption and the tap catcher keep their present visibility.
void ChestSequenceManager::RemoveAllTapListener() { OnTapPressed.Clear(); }

engine::EventToken ChestSequenceManager::TapToContinue(std::function<void()> action) {
  SetShown(tapToContinueText.Get(), true);
  return AddTapListener(std::move(action));
}

void ChestSequenceManager::TapToContinue(bool show) { SetShown(tapToContinueText.Get(), show); }

void ChestSequenceManager::Tap() {
  if (OnTapPressed.HasSubscribers()) OnTapPressed.Raise();
}

void ChestSequenceManager::GoBackToMenu() {
  ILevelExit* level = engine().FindObjectOfType<ILevelExit>();
  // The warning covers both a scene without a level and a level that refuses to leave.
  if (!level || !level->LeaveForMainMenu()) engine::log::Warning("ChestSequenceManager: no level screen to leave");
}

}  // namespace shared_ui
