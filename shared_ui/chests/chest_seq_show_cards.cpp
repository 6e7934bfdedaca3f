/*
 * Fills the card views from the chest's drawn cards and holds the step open until a tap. OpenPanel
 * does the work and starts a separate delayed routine that registers the tap; the guide merely
 * waits a frame and does not end the step.
 */
#include "shared_ui/chests/chest_seq_show_cards.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

void ChestSeqShowCards::OnEnable() {
  if (ChestSequenceManager* m = Manager()) m->RemoveAllTapListener();
}

void ChestSeqShowCards::OnDisable() {
  for (auto& ref : CardPanels)
    if (OpenedCardPanel* view = ref.Get()) {
      // Tweens are killed first, so none can move the view again after its position is put back.
      engine::KillTweens(view->transform());
      view->transform().SetPosition(view->_startPos);
    }
  if (ChestSequenceManager* m = Manager()) m->RemoveTapListener(tapToken_);
  tapToken_ = 0;
}

void ChestSeqShowCards::OpenPanel() {
  ChestSequence::OpenPanel();
  ChestButton* chest = Chest();
  const std::size_t cards = chest ? chest->RewardCards.size() : 0;
  // Views and cards are paired by index: with 3 cards and 5 views, views 0 to 2 are filled and
  // shown, 3 and 4 hidden. Cards beyond the last view are not shown.
  for (std::size_t i = 0; i < CardPanels.size(); ++i) {
    OpenedCardPanel* view = CardPanels[i].Get();
    if (!view) continue;
    const bool has = i < cards;
    if (has) view->SetProp(chest->RewardCards[i]);
    view->gameObject().SetActive(has);
  }
  StartRoutine(ListenLater());
}

engine::Routine ChestSeqShowCards::ListenLater() {
  co_await engine::WaitSeconds(kTapDelay, engine::TimeStream::Real);
  if (ChestSequenceManager* m = Manager()) tapToken_ = m->TapToContinue([this] { Restart(); });
}

engine::Routine ChestSeqShowCards::Guide() {
  engine::Routine base = BaseGuide();
  co_await base;
}

void ChestSeqShowCards::Restart() { StopSequence(); }

}  // namespace shared_ui
