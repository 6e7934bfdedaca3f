/*
 * Shows a chest's cards one at a time. Guide makes the first ShowCard call and the tap listener
 * makes the rest; ShowCard fills the hidden card and shakes the chest, then RevealLater brings the
 * card up. Between these two halves revealPending_ blocks another reveal, while openCardCount_ is
 * the index of the next card. The tutorial variant changes how the list is filled and when taps
 * begin.
 */
#include "shared_ui/chests/chest_seq_open_cards.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/core/helper.h"
#include "framework/effects/haptic_manager.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

using engine::TimeStream;

// Remembers the resting pose and the card's full scale, which the animations later overwrite and
// must return to.
void ChestSeqOpenCards::Awake() {
  if (engine::ui::RectTransform* t = chestTf.Get()) {
    chestInitialPosition = t->gameObject().transform().position();
    chestInitialRotation = t->gameObject().transform().eulerAngles();
  }
  if (OpenedCardPanel* card = openedCardPanel.Get()) cardScale_ = card->transform().localScale();
}

void ChestSeqOpenCards::ListenForTaps() {
  if (ChestSequenceManager* m = Manager()) tapToken_ = m->AddTapListener([this] { ShowCard(); });
}

void ChestSeqOpenCards::OnEnable() {
  ListenForTaps();
  if (ChestButton* chest = Chest())
    if (chest->chestText) {
      chest->chestText->SetText(RarityUpper(chest->ChestRarity) + " CHEST");
      chest->chestText->gameObject().SetActive(true);
    }
}

// Clearing the pending flag keeps a reveal cut off by disabling from blocking taps the next time
// the step runs.
void ChestSeqOpenCards::OnDisable() {
  if (ChestSequenceManager* m = Manager()) m->RemoveTapListener(tapToken_);
  tapToken_ = 0;
  revealPending_ = false;
}

void ChestSeqOpenCards::OpenPanel() {
  if (ChestButton* chest = Chest()) {
    SetShown(chest->openedChest.Get(), false);
    SetShown(chest->closedChest.Get(), false);
  }
  ChestSequence::OpenPanel();
  // A reopened step starts again from the first card.
  openCardCount_ = 0;
  revealPending_ = false;
}

engine::Routine ChestSeqOpenCards::Guide() {
  ShowCard();
  engine::Routine base = BaseGuide();
  co_await base;
}

// The lower of the two counts keeps the index inside RewardCards: a chest set to 4 cards that drew
// 3 reveals 3.
int ChestSeqOpenCards::RevealCount() const {
  ChestButton* chest = Chest();
  if (!chest) return 0;
  return std::min(chest->cardCount, static_cast<int>(chest->RewardCards.size()));
}

void ChestSeqOpenCards::ShowCard() {
  // Every tap is felt; a tap while the last one's card is still coming reveals nothing more.
  if (PlaysHaptic()) framework::HapticManager::Haptic(framework::HapticType::SoftImpact);
  if (revealPending_) return;
  ChestButton* chest = Chest();
  if (!chest || openCardCount_ >= RevealCount()) {
    StopSequence();
    return;
  }
  const RewardCard& card = chest->RewardCards[static_cast<std::size_t>(openCardCount_)];
  if (OpenedCardPanel* view = openedCardPanel.Get()) {
    view->SetProp(card);
    view->gameObject().SetActive(false);
  }
  // The number includes the card now coming up: with four cards it reads 4 for the first and 1 for
  // the last.
  if (cardLeftCount)
    cardLeftCount->SetText(std::to_string(static_cast<int>(chest->RewardCards.size()) - openCardCount_));
  if (engine::ui::RectTransform* big = chestTf.Get()) {
    engine::Transform& t = big->gameObject().transform();
    // Each shake and jump starts from the saved pose, so quick taps cannot make the chest drift.
    engine::KillTweens(t, true);
    t.SetPosition(chestInitialPosition);
    t.SetEulerAngles(chestInitialRotation);
    // Game time, as the scene made them: in a paused level they stand still.
    engine::ShakeRotation(t, cardAnimationDuration, engine::Vector3{0, 0, shakeStrength}, shakeVibrato, 90,
                          engine::ShakeFade::FadeOut)
        .SetUpdate(TimeStream::Scaled);
    engine::Jump(t, chestInitialPosition, kJumpPower, 1, cardAnimationDuration).SetUpdate(TimeStream::Scaled);
  }
  // Set before the routine starts, so a tap during the delay stops at the check above.
  revealPending_ = true;
  StartRoutine(RevealLater());
}

engine::Routine ChestSeqOpenCards::RevealLater() {
  co_await engine::WaitSeconds(kRevealDelay, TimeStream::Real);
  revealPending_ = false;
  // The count rises here and not at the tap, so ShowCard still indexes the card that is coming up.
  ++openCardCount_;
  OpenedCardPanel* view = openedCardPanel.Get();
  if (!view) co_return;
  engine::Transform& t = view->transform();
  engine::CompleteTweens(t);
  if (cardSpawnPoint) t.SetPosition(cardSpawnPoint->gameObject().transform().position());
  view->gameObject().SetActive(true);
  t.SetLocalScale({0, 0, 0});
  engine::Scale(t, cardScale_, cardAnimationDuration).SetEase(cardScaleCurve).SetUpdate(TimeStream::Real);
  engine::LocalMove(t, {0, 1000, 0}, cardAnimationDuration).SetEase(engine::Ease::OutBack).SetUpdate(TimeStream::Real);
}

// ---------------------------------------------------------------- tutorial

void ChestSeqFTUEOpenCards::OnEnable() { StartRoutine(ListenLater()); }

engine::Routine ChestSeqFTUEOpenCards::ListenLater() {
  co_await engine::WaitSeconds(kTapDelay, TimeStream::Real);
  framework::Helper::Log("invoke!");
  ListenForTaps();
}

// Replaces whatever the chest holds with the one tutorial card; with no weapon set the list stays
// empty and the first ShowCard ends the step.
engine::Routine ChestSeqFTUEOpenCards::Guide() {
  if (ChestButton* chest = Chest()) {
    chest->RewardCards.clear();
    if (weaponStoreData) chest->RewardCards.push_back(RewardCard{kCardCount, weaponStoreData});
  }
  ShowCard();
  engine::Routine base = BaseGuide();
  co_await base;
}

// Ignores cardCount, because Guide has just filled the list itself.
int ChestSeqFTUEOpenCards::RevealCount() const {
  ChestButton* chest = Chest();
  return chest ? static_cast<int>(chest->RewardCards.size()) : 0;
}

}  // namespace shared_ui
