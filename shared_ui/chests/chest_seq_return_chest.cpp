/*
 * Plays the closing step of an opening, then calls StopSequence to hand control back to
 * ChestSequenceManager. The two flying steps only start tweens in their guide routine; with a
 * chest and a rectangle at hand, the size tween's OnComplete ends the step, not the routine
 * running out. The two menu steps stop from inside the routine. Captions and chest state are
 * changed before StopSequence, because that call can finish the opening and clear the runner's
 * current chest.
 */
#include "shared_ui/chests/chest_seq_return_chest.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

using engine::TimeStream;

engine::Routine ChestSeqReturnChest::Guide() {
  ChestButton* chest = Chest();
  if (!chest) {
    StopSequence();
    co_return;
  }
  // The pause suspends the routine, so the chest is fetched again through this Ref afterwards; the
  // raw pointer may be stale by then.
  engine::Ref<ChestButton> chestRef(chest);
  engine::Move(chest->transform(), {chest->StartPos.x, chest->StartPos.y, 0}, kMoveDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetUpdate(TimeStream::Real);
  co_await engine::WaitSeconds(kPause, TimeStream::Real);
  chest = chestRef.Get();
  if (!chest) co_return;
  engine::ui::RectTransform* rect = chestRectTransform ? chestRectTransform.Get() : chest->RectTransform.Get();
  // Without a rectangle there is no tween to call Finish, so it is called directly.
  if (!rect) {
    Finish();
    co_return;
  }
  // Starts after the 0.1 s pause and lasts 0.3 s, so Finish runs at about 0.4 s, while the 0.5 s
  // move still has about 0.1 s to go.
  engine::SizeDelta(*rect, chest->StartSize, kSizeDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetUpdate(TimeStream::Real)
      .OnComplete([this] { Finish(); })
      .SetLink(gameObject());
  engine::Routine base = BaseGuide();
  co_await base;
}

void ChestSeqReturnChest::Finish() {
  ChestSequenceManager* m = Manager();
  if (m) {
    m->TapToContinue(false);
    SetShown(m->menuButton.Get(), true);
  }
  if (ChestButton* chest = Chest()) {
    chest->SetChestOpened();
    chest->OnButtonPressed.Clear();
    SetShown(chest->openedChest.Get(), true);
    SetShown(chest->chestText.Get(), false);
    SetShown(chest->RewardIcon.Get(), false);
  }
  StopSequence();
}

engine::Routine ChestSeqGoBackToChoosing::Guide() {
  for (auto& ref : CardPanels) SetShown(ref.Get(), false);
  ChestSequenceManager* m = Manager();
  ChestButton* current = m ? m->CurrentChest() : nullptr;
  engine::ui::RectTransform* rect = chestRectTransform.Get();
  if (!current || !rect) {
    if (ChestButton* chest = Chest()) SetShown(chest->chestText.Get(), false);
    StopSequence();
    co_return;
  }
  engine::Transform& t = rect->gameObject().transform();
  engine::Move(t, current->transform().position(), kMoveDuration).SetEase(engine::Ease::OutCubic).SetUpdate(TimeStream::Real);
  engine::Vector2 size = rect->sizeDelta();
  // The target is the size of the current chest's first child; with no child, or no RectTransform
  // on it, the rectangle keeps its own size.
  if (current->transform().childCount() > 0)
    if (auto* first = current->transform().GetChild(0)->gameObject().GetComponent<engine::ui::RectTransform>())
      size = first->size();
  engine::SizeDelta(*rect, size, kSizeDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetUpdate(TimeStream::Real)
      .OnComplete([this] {
        if (ChestButton* chest = Chest()) SetShown(chest->chestText.Get(), false);
        StopSequence();
      })
      .SetLink(gameObject());
  engine::Routine base = BaseGuide();
  co_await base;
}

engine::Routine ChestSeqMainMenuReturnChest::Guide() {
  co_await engine::NextFrame();
  if (ChestButton* chest = Chest()) SetShown(chest->chestText.Get(), false);
  StopSequence();
}

engine::Routine ChestSeqMainMenuReturnChestBundle::Guide() {
  ChestSequenceManager* m = Manager();
  if (m) {
    SetShown(m->tapToOpenText.Get(), true);
    // Called before StopSequence, so the bundle opener reacts before the runner moves past this
    // step.
    if (IBundleChestOpener* bundle = m->BundleChestOpeningUI()) bundle->CompleteBundleChest();
    else engine::log::Warning("ChestSeqMainMenuReturnChestBundle: no bundle opener below the runner");
  }
  StopSequence();
  co_return;
}

}  // namespace shared_ui
