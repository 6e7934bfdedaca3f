/*
 * Plays the choosing animation as one coroutine: BeforeChoose, then the shake and lock fade, then
 * a wait, then growth and flight together. The flight's completion callback ends the step, and the
 * derived classes change only the hooks along that path. The tweens and the wait run on real time.
 */
#include "shared_ui/chests/chest_seq_choose_chest.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/core/helper.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

using engine::TimeStream;

void ChestSeqChooseChest::BeforeChoose(ChestButton& chest) { chest.EarnRewardCards(); }

void ChestSeqFTUEChooseChest::BeforeChoose(ChestButton&) {
  if (ChestSequenceManager* m = Manager()) {
    m->TapToContinue(false);
    if (m->tapToContinueText) m->tapToContinueText->SetText(ChestSequenceManager::kTapToContinue);
  }
}

engine::Routine ChestSeqChooseChest::Guide() {
  ChestButton* chest = Chest();
  if (!chest) {
    StopSequence();
    co_return;
  }
  // The chest can be destroyed during the wait or the flight, so code after them goes through this
  // reference and not the raw pointer.
  engine::Ref<ChestButton> chestRef(chest);
  BeforeChoose(*chest);
  // A tween left on the transform would fight the shake over the position.
  engine::KillTweens(chest->transform());
  engine::ShakePosition(chest->transform(), kShakeDuration, kShakeStrength, kShakeVibrato, 90, engine::ShakeFade::FadeOut)
      .SetUpdate(TimeStream::Real);
  if (FadesLock() && chest->lockedChest)
    engine::Fade(*chest->lockedChest, 0.f, kLockFadeDuration).SetEase(engine::Ease::InOutSine).SetUpdate(TimeStream::Real);
  co_await engine::WaitSeconds(WaitBeforeGrowth(), TimeStream::Real);

  chest = chestRef.Get();
  ChestSequenceManager* m = Manager();
  if (!chest) co_return;
  engine::Vector3 target = chest->transform().position();
  if (m && m->OpenChestPos) target = m->OpenChestPos->gameObject().transform().position();
  engine::ui::RectTransform* rect = chest->RectTransform.Get();
  // Read before the growth tween starts, so the completion callback can put the layout size back.
  const engine::Vector2 sizeBefore = rect ? rect->sizeDelta() : engine::Vector2{};
  if (rect && chest->BigChestRect)
    engine::SizeDelta(*rect, chest->BigChestRect->size(), firstSeqChestAnimDuration)
        .SetEase(engine::Ease::OutCirc)
        .SetUpdate(TimeStream::Real);
  engine::Ref<engine::ui::RectTransform> rectRef(rect);
  // Growth and flight share one duration, so the chest reaches full size as it arrives.
  engine::Move(chest->transform(), target, firstSeqChestAnimDuration)
      .SetEase(firstSeqMoveCurve)
      .SetUpdate(TimeStream::Real)
      .OnComplete([this, chestRef, rectRef, sizeBefore] {
        if (ChestButton* c = chestRef.Get()) c->transform().SetLocalScale({1, 1, 1});
        if (engine::ui::RectTransform* r = rectRef.Get()) r->SetSizeDelta(sizeBefore);
        framework::Helper::Log("StopSequence - ChestSeqChooseChest");
        StopSequence();
      })
      .SetLink(gameObject());
  engine::Routine base = BaseGuide();
  co_await base;
}

}  // namespace shared_ui
