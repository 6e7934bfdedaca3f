/*
 * Runs the in-level tutorial steps as coroutines that point at a control and wait for the game
 * itself to show that the player has acted: a changed turn direction, more carts, a merging event
 * or an opened chest. The hand and caption come from FTUEManager, the mask, light and dark
 * background from the level screen's FTUEFocus, so the steps share them. SpawnTimer::Counting is
 * shared too: the buying and merging steps hold it off, and the merging step turns it on at its
 * end. A finished Guide calls StopSequence itself.
 */
#include "battle_ui/guidance/ftue_in_game_steps.h"

#include <memory>
#include <string>

#include "battle/dolly_manager.h"
#include "battle/guardian.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/tent.h"
#include "battle_ui/add_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/income_button.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/pause_button.h"
#include "engine/anim/material.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/guidance/ftue_focus.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace battle_ui {

using shared_ui::ChestSequenceManager;
using shared_ui::FTUEFocus;
using shared_ui::FTUEManager;
using shared_ui::HandCursor;

namespace {

constexpr float kMaskAlpha = 0.6f;
constexpr float kHandOffset = 50;  // the hand stands this far right of the control it points at
constexpr float kHandTurn = 45;

// Zero when there is no dolly manager, so a wait for more carts simply goes on.
int Carts() {
  battle::DollyManager* d = battle::DollyManager::Instance();
  return d ? static_cast<int>(d->DollyCount()) : 0;
}

int Coins() { return framework::GameEconomy::InGameMoney(); }

// A world position on the screen, through the main camera.
engine::Vector3 OnScreen(engine::Engine& e, engine::Vector3 world) {
  engine::Camera* cam = engine::Camera::main(e);
  if (!cam) return world;
  const engine::Vector3 s = cam->WorldToScreenPoint(world);
  // Depth is dropped, as the result places flat screen elements.
  return {s.x, s.y, 0};
}

void PlaceMask(FTUEFocus& focus, engine::GameObject& control) {
  engine::ui::Image* mask = focus.ButtonMask();
  if (!mask) return;
  mask->transform().SetPosition(control.transform().position());
  auto* rect = mask->GetComponent<engine::ui::RectTransform>();
  auto* over = control.GetComponent<engine::ui::RectTransform>();
  // The size is copied only when both sides have a rect; the position is taken over in any case.
  if (rect && over) rect->SetSizeDelta(over->sizeDelta());
}

}  // namespace

// ---------------------------------------------------------------- shared

InGameUI* FTUEInGameSequence::inGameUI() {
  // Kept after the first lookup and fetched again if the reference empties. It can still return
  // null, for instance before the manager exists.
  if (!inGameUI_)
    if (InGameUIManager* m = InGameUIManager::Instance()) inGameUI_ = m->InGameUI();
  return inGameUI_.Get();
}

HandCursor* FTUEInGameSequence::Hand() {
  FTUEManager* m = ftueManager();
  return m ? m->ftueHand.Get() : nullptr;
}

void FTUEInGameSequence::ShowHand(bool shown) {
  if (HandCursor* hand = Hand()) hand->gameObject().SetActive(shown);
}

// Null hides the caption and leaves its old text in place; any other text is set before the object
// is shown, so the previous line never flashes up.
void FTUEInGameSequence::Caption(const char* text) {
  FTUEManager* m = ftueManager();
  engine::ui::Text* caption = m ? m->ftueText.Get() : nullptr;
  if (!caption) return;
  if (text) caption->SetText(text);
  caption->gameObject().SetActive(text != nullptr);
}

void FTUEInGameSequence::TurnHand(float degrees) {
  if (HandCursor* hand = Hand()) hand->transform().SetLocalEulerAngles({0, 0, degrees});
}

void FTUEInGameSequence::MaskOver(FTUEFocus& focus, engine::GameObject& control) {
  if (engine::ui::Image* mask = focus.ButtonMask()) {
    PlaceMask(focus, control);
    mask->gameObject().SetActive(true);
  }
  if (engine::ui::Image* light = focus.FocusImage()) light->gameObject().SetActive(false);
  if (engine::ui::Image* dark = focus.BackgroundImage()) {
    // The background starts fully transparent here; the caller fades it up to kMaskAlpha. The
    // focus light is switched off because these steps highlight with the mask instead.
    dark->SetAlpha(0);
    dark->gameObject().SetActive(true);
  }
}

void FTUEInGameSequence::FadeBackgroundOut(FTUEFocus& focus) {
  engine::ui::Image* dark = focus.BackgroundImage();
  if (!dark) return;
  engine::Ref<engine::ui::Image> background = dark;
  engine::Ref<engine::ui::Image> mask = focus.ButtonMask();
  // Both images stay active until the fade ends, since hiding them at once would cut it off. They
  // are captured as references because the screen may go away during that second.
  engine::Fade(*dark, 0, 1).SetEase(engine::Ease::InOutSine).OnComplete([background, mask] {
    if (background) background->gameObject().SetActive(false);
    if (mask) mask->gameObject().SetActive(false);
  });
}

// ---------------------------------------------------------------- turning

engine::Routine FTUESequenceTapToTurn::Guide() {
  InGameUI* ui = inGameUI();
  if (!ui) {
    engine::log::Error("FTUESequenceTapToTurn: no level screen");
    co_return;
  }
  if (PauseButton* pause = ui->PauseButton()) pause->gameObject().SetActive(false);
  FTUEFocus* focus = ui->FTUEFocus();
  engine::ui::Image* light = focus ? focus->FocusImage() : nullptr;
  if (focus) {
    if (engine::ui::Image* dark = focus->BackgroundImage()) dark->gameObject().SetActive(true);
    if (light) {
      light->gameObject().SetActive(true);
      // Scale zero keeps the light unseen until the sequence below grows it.
      light->transform().SetLocalScale({0, 0, 0});
    }
    if (focus->focusMaterial) focus->focusMaterial->SetColor(FTUEFocus::kOverlayColor, engine::Color{0, 0, 0, 1});
  }
  co_await engine::WaitSeconds(0.1f, engine::TimeStream::Scaled);

  if (IncomeButton* income = ui->IncomeButton()) {
    income->SetLastPrice(kIncomePrice);
    income->SetCurrentPrice(kIncomePrice);
  }
  co_await engine::WaitSeconds(1.2f, engine::TimeStream::Scaled);

  // The light finds the hero, holds, then opens up while the spotlight fades.
  auto grown = std::make_shared<bool>(light == nullptr);
  if (light) {
    engine::Transform& t = light->transform();
    engine::Ref<FTUEFocus> focusRef = focus;
    // The second tween goes from 1 to 1, so it is a half-second hold. With the growth before it
    // and the opening to 9 after it, the sequence takes 1 + 0.5 + 0.5 = 2 seconds.
    engine::MakeSequence(*this)
        .Append(engine::Scale(t, 1, 1).SetEase(engine::Ease::OutBounce))
        .Append(engine::Scale(t, 1, 0.5f).SetEase(engine::Ease::InBounce))
        .AppendCallback([focusRef] {
          if (focusRef) focusRef->Unfocus();
        })
        .Append(engine::Scale(t, 9, 0.5f).SetEase(engine::Ease::InOutSine))
        .AppendCallback([grown] { *grown = true; })
        .SetLink(gameObject());
  }
  // The hero's screen position is worked out anew each frame, since he or the camera may move
  // while the light plays. Without a light the flag starts true and the loop is skipped.
  while (!*grown) {
    battle::Player* player = battle::Player::Instance();
    battle::Guardian* hero = player ? player->PlayerGuardian() : nullptr;
    if (hero && focus) {
      const engine::Vector3 at = OnScreen(engine(), hero->transform().position());
      focus->FocusFollow({at.x, at.y});
    }
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(1.5f, engine::TimeStream::Real);

  // The game slows to a stop for the hand.
  auto stopped = std::make_shared<bool>(false);
  // The flag lives in shared ownership because the callback is held by the time-scale ease, which
  // may outlast this routine.
  framework::GameManager::SetTimeScaleTo(0, 2, engine::Ease::InOutSine, [stopped] { *stopped = true; });
  {
    engine::WaitUntil w([stopped] { return *stopped; });
    co_await w;
  }

  if (HandCursor* hand = Hand()) {
    hand->SetTargetTf(nullptr);
    engine::Vector3 at{0, 0, 0};
    if (auto* tent = engine().FindObjectOfType<battle::Tent>()) {
      engine::Vector3 p = tent->transform().position();
      // Shifted in world units before the projection, so the distance on screen depends on the
      // camera.
      p.z -= 5;
      at = OnScreen(engine(), p);
    }
    hand->transform().SetPosition(at);
  }
  ShowHand(true);
  Caption(kCaption);
  battle::PatrolManager* patrol = battle::PatrolManager::Instance();
  engine::Ref<battle::PatrolMovement> movement = patrol ? patrol->patrolMovement.Get() : nullptr;
  // Read only after the game has stopped, so a turn made while it was slowing does not count. Just
  // the next change of direction ends the wait.
  const battle::RotateTurn before = movement ? movement->RotateTurnEnum() : battle::RotateTurn::CounterClockWise;
  {
    // A missing movement ends the wait as well; otherwise the game would stay frozen with nothing
    // left to turn.
    engine::WaitUntil w([movement, before] { return !movement || movement->RotateTurnEnum() != before; });
    co_await w;
  }
  Caption(nullptr);
  StopSequence();
  // A popup opened meanwhile keeps the game held: this only eases the game's own scale.
  framework::GameManager::SetTimeScaleTo(1, 1, engine::Ease::InOutSine);
}

// Tweens on the hand are killed before the shared stop, so none goes on moving it for a later
// step.
void FTUESequenceTapToTurn::StopSequence() {
  if (HandCursor* hand = Hand())
    if (engine::ui::RectTransform* rect = hand->RectTransform()) engine::KillTweens(*rect);
  FTUEInGameSequence::StopSequence();
}

// ---------------------------------------------------------------- buying fellows

engine::Routine FTUESequenceClickAddButton::Guide() {
  battle::SpawnTimer::Counting = false;
  InGameUI* ui = inGameUI();
  FTUEFocus* focus = ui ? ui->FTUEFocus() : nullptr;
  Caption(nullptr);
  {
    // Nothing is highlighted until the first purchase is affordable.
    engine::WaitUntil w([] { return Coins() >= kFirstCoins; });
    co_await w;
  }
  AddButton* add = ui ? ui->AddButton() : nullptr;
  if (!add) {
    engine::log::Error("FTUESequenceClickAddButton: no add button");
    co_return;
  }
  if (focus) {
    MaskOver(*focus, add->gameObject());
    if (engine::ui::Image* dark = focus->BackgroundImage()) engine::Fade(*dark, kMaskAlpha, 1);
  }
  if (battle::SpawnManager* spawner = battle::SpawnManager::Instance()) spawner->NextWave();
  // Cleared a second time so that the countdown stays held whatever starting the wave did to it.
  battle::SpawnTimer::Counting = false;
  if (HandCursor* hand = Hand()) {
    hand->SetTargetTf(nullptr);
    hand->transform().SetPosition(add->transform().position() + engine::Vector3{kHandOffset, 0, 0});
  }
  TurnHand(kHandTurn);
  ShowHand(true);
  Caption(kCaption);
  {
    // Counts carts instead of listening to the button, so the step moves on only when a fellow has
    // really been added.
    engine::WaitUntil w([] { return Carts() > 1; });
    co_await w;
  }
  if (focus) FadeBackgroundOut(*focus);

  engine::Ref<AddButton> addRef = add;
  // Starting from 2 carts, the loop asks for a third and then a fourth, and ends at 4. The hand
  // and caption are hidden while coins are short, so the player is not told to press a button that
  // cannot be paid for.
  while (Carts() <= 3) {
    // Taken before the coin wait, so a purchase made during it already satisfies the second wait.
    const int carts = Carts();
    ShowHand(false);
    Caption(nullptr);
    {
      engine::WaitUntil w([addRef] { return !addRef || Coins() >= addRef->CurrentPrice(); });
      co_await w;
    }
    co_await engine::NextFrame();
    ShowHand(true);
    Caption(kCaption);
    {
      engine::WaitUntil w([carts] { return Carts() > carts; });
      co_await w;
    }
  }
  // The hand is shared with other steps, so its tilt is undone here.
  TurnHand(0);
  ShowHand(false);
  Caption(nullptr);
  StopSequence();
}

// ---------------------------------------------------------------- merging

void FTUESequenceClickMergeButton::Unsubscribe() {
  // Token zero stands for no subscription, which makes repeated calls harmless.
  if (mergingToken_ != 0)
    if (battle::PatrolManager* patrol = battle::PatrolManager::Instance())
      patrol->OnMergingStateEnter.Unsubscribe(mergingToken_);
  mergingToken_ = 0;
}

// The handler captures a bare this, so it must not outlive the component.
void FTUESequenceClickMergeButton::OnDisable() { Unsubscribe(); }

engine::Routine FTUESequenceClickMergeButton::Guide() {
  battle::SpawnTimer::Counting = false;
  InGameUI* ui = inGameUI();
  MergeButton* merge = ui ? ui->MergeButton() : nullptr;
  if (!merge) {
    engine::log::Error("FTUESequenceClickMergeButton: no merge button");
    co_return;
  }
  engine::Ref<MergeButton> mergeRef = merge;
  {
    engine::WaitUntil w([mergeRef] { return !mergeRef || Coins() >= mergeRef->CurrentPrice(); });
    co_await w;
  }
  // The wait also ends when the button is gone, so the reference is tested before the pointer is
  // used again.
  if (!mergeRef) co_return;
  AddButton* add = ui->AddButton();
  engine::Ref<AddButton> addRef = add;
  // Captures addRef by reference, which works because both live in this coroutine's frame; do not
  // hand the lambda to a callback that can outlast it.
  auto holdAddOff = [&addRef](bool off) {
    if (AddButton* a = addRef.Get())
      if (engine::ui::Button* b = a->B()) b->SetInteractable(!off);
  };
  holdAddOff(true);
  // Reset before subscribing, so a merge from an earlier run cannot end this one. Dropping the old
  // subscription first keeps a replay from registering twice.
  merged_ = false;
  Unsubscribe();
  if (battle::PatrolManager* patrol = battle::PatrolManager::Instance())
    mergingToken_ = patrol->OnMergingStateEnter.Subscribe([this] { merged_ = true; });
  FTUEFocus* focus = ui->FTUEFocus();
  if (focus) {
    MaskOver(*focus, merge->gameObject());
    if (engine::ui::Image* dark = focus->BackgroundImage())
      engine::Fade(*dark, kMaskAlpha, 1).SetEase(engine::Ease::InOutSine);
  }
  // A replay would otherwise leave the previous marker under the button.
  if (target_) engine().Destroy(target_.Get());
  engine::GameObject& target = engine::ui::CreateUIObject(merge->gameObject(), "target");
  // The marker is a child of the merge button, so it travels with the button and the hand aimed at
  // it keeps its offset.
  target.transform().SetPosition(merge->transform().position() + engine::Vector3{kHandOffset, 0, 0});
  target_ = &target;
  if (HandCursor* hand = Hand()) {
    hand->SetIsTargetOnUI(true);
    hand->SetTargetTf(&target);
  }
  TurnHand(kHandTurn);
  ShowHand(true);
  Caption(kCaption);

  // The merge row may still be sliding in: the mask follows the button.
  while (!merged_) {
    // Applied again each frame, so that anything enabling the add button meanwhile is overruled
    // and the coins stay available for the merge.
    holdAddOff(true);
    if (focus && mergeRef) PlaceMask(*focus, mergeRef->gameObject());
    co_await engine::NextFrame();
  }
  Unsubscribe();
  if (focus) FadeBackgroundOut(*focus);
  // Released only once the merge has begun; leaving this out would keep the add button dead for
  // the rest of the level.
  holdAddOff(false);
  Caption(nullptr);
  TurnHand(0);
  // The wave countdown held since the start of this step runs again, with its timer set to zero.
  battle::SpawnTimer::Counting = true;
  battle::SpawnTimer::Timer = 0;
  if (HandCursor* hand = Hand()) hand->SetTargetTf(nullptr);
  engine::log::Info("Seq Completed");
  StopSequence();
}

// ---------------------------------------------------------------- the chest

void FTUESequenceOpenChest::PlaySequence() {
  // A replay first drops the earlier subscription, whose token would be overwritten below.
  StopListening();
  // The win raises this before it stores the level counters: the group holds them too.
  wonToken_ = framework::LevelManager::LevelComplete.Subscribe([this] {
    // A repeated event keeps the group that is already open.
    if (!paid_) paid_.emplace();
  });
  listening_ = true;
  // Started after subscribing, so a win raised as soon as the sequence runs is still caught.
  FTUEInGameSequence::PlaySequence();
}

void FTUESequenceOpenChest::StopSequence() {
  // The order matters: the checkpoint is written while the save group is still open, and the reset
  // afterwards closes it. Resetting first would leave the checkpoint outside the group, apart from
  // the rewards it belongs to.
  FTUEInGameSequence::StopSequence();  // stores the checkpoint
  StopListening();
  paid_.reset();
}

// Leaving the scene before the checkpoint (an ordinary quit, not a kill) keeps what was written.
void FTUESequenceOpenChest::OnDisable() {
  StopListening();
  paid_.reset();
}

void FTUESequenceOpenChest::StopListening() {
  if (listening_) framework::LevelManager::LevelComplete.Unsubscribe(wonToken_);
  listening_ = false;
}

engine::Routine FTUESequenceOpenChest::Guide() {
  {
    // The screen and its panel are looked up on every poll, so either may appear after the step
    // has started. The panel must be active in the hierarchy; existing is not enough.
    engine::WaitUntil w([this] {
      InGameUI* ui = inGameUI();
      shared_ui::ChestRewardPanel* chests = ui ? ui->ChestRewardPanel() : nullptr;
      return chests && chests->gameObject().activeInHierarchy();
    });
    co_await w;
  }
  ChestSequenceManager* runner = ChestSequenceManager::Instance();
  if (!runner) {
    engine::log::Error("FTUESequenceOpenChest: the chest screen has no opening runner");
    co_return;
  }
  engine::log::Info(std::string("CHEST TEXT: ") + (runner->tapToContinueText ? runner->tapToContinueText->text() : ""));
  engine::Ref<ChestSequenceManager> runnerRef = runner;
  {
    // One opened chest is enough to finish the step, however many there are.
    engine::WaitUntil w([runnerRef] { return runnerRef && runnerRef->OpenedChestCount > 0; });
    co_await w;
  }
  engine::log::Info("FTUE FINISHED");
  StopSequence();
}

}  // namespace battle_ui
