/*
 * Plays the chest screen as a small state machine that makes at most one click per call. Act first
 * sees to a waiting tap, then settles the video it last asked for, and only then picks another
 * chest or leaves. What it remembers between calls is the next frame it may act on, the chest
 * whose video is pending and whether a video was refused.
 */
#include "bots/chest_bot.h"

#include <cmath>
#include <vector>

#include "battle_ui/chests/mystery_chest_ui.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "bots/bot_support.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/input.h"
#include "framework/economy/ticket_manager.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace bots {

using shared_ui::ChestButton;
using shared_ui::ChestSequenceManager;
using battle_ui::InGameUI;
using battle_ui::InGameUIManager;
using battle_ui::MysteryChestUI;

using shared_ui::ChestButton;
using shared_ui::ChestSequenceManager;

namespace {

bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

}  // namespace

ChestBot::ChestBot(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine), draws_(seed ^ 0xC4E57B07C4E57B07ull) {}

bool ChestBot::Act() {
  InGameUIManager* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  if (screen && screen->isTyringLoadScene()) return true;
  ChestSequenceManager* runner = ChestSequenceManager::Instance();
  if (!runner || !runner->gameObject().activeInHierarchy()) return false;

  const long long frame = engine_.time().frameCount;
  // The first look only sets the delay, 20 to 39 frames: at frame 100 a draw of 47 gives 100 + 20
  // + 7 = 127.
  if (nextActionFrame_ < 0) nextActionFrame_ = frame + 20 + static_cast<long long>(draws_.Next() % 20);
  if (frame < nextActionFrame_) return false;
  engine::ui::Input& input = engine::ui::Input::Of(engine_);
  auto acted = [&] { nextActionFrame_ = frame + 15 + static_cast<long long>(draws_.Next() % 25); };

  // A step waits for a tap: reveal the next card, or go on from the card view.
  if (Shown(runner->TapButton.Get())) {
    if (input.ClickObject(runner->TapButton->gameObject())) {
      ++taps_;
      acted();
    }
    return false;
  }
  // A video asked for a chest: paid, the chest opens; ended without paying, a person does not
  // sit through another one, and goes.
  if (ChestButton* asked = videoChest_.Get()) {
    // The order matters: payment under way is noted first, then an opening chest clears the
    // handle, and only a chest no longer activated counts as ended unpaid.
    if (runner->AwaitingPayment() == asked) videoShown_ = true;
    else if (runner->IsOpeningStarted || asked->IsOpened()) videoChest_ = {};
    else if (!asked->IsActivated) {
      videoChest_ = {};
      refused_ = videoShown_;  // a press that never reached the video is simply tried again
    }
  }
  // Once set, refused_ stays set, so later calls get no further than the menu button, though a
  // waiting tap above still goes first.
  if (refused_) {
    if (Shown(runner->menuButton.Get()) && input.ClickObject(runner->menuButton->gameObject())) acted();
    return false;
  }
  if (runner->IsOpeningStarted || runner->AwaitingPayment()) return false;

  MysteryChestUI* choice = runner->GetComponentInChildren<MysteryChestUI>();
  std::vector<ChestButton*> closed;
  if (choice)
    for (auto& ref : choice->chestList) {
      ChestButton* c = ref.Get();
      // A chest counts only at full size: an x scale of 0.9995 passes, 0.99 does not.
      if (c && Shown(c) && !c->IsOpened() && !c->IsActivated && std::abs(c->transform().localScale().x - 1) < 1e-3f)
        closed.push_back(c);
    }
  if (closed.empty()) return false;
  // The empty check above keeps this modulo from dividing by zero; with three closed chests a draw
  // of 7 picks index 1. Without payment, the pick is drawn again each frame.
  ChestButton* pick = closed[draws_.Next() % closed.size()];
  const bool canPay = !pick->IsRewarded || framework::TicketManager::HasTicket() || VideoReady();
  if (canPay) {
    waitingSince_ = -1;
    // Read before the click, so a ticket spent by the press is not mistaken for a video.
    const bool video = pick->IsRewarded && !framework::TicketManager::HasTicket();
    if (input.ClickObject(pick->gameObject())) {
      ++pressed_;
      acted();
      if (video) {
        videoChest_ = engine::Ref<ChestButton>(pick);
        videoShown_ = false;
      }
    }
    return false;
  }
  // Nothing to pay with: wait a little for a video, then leave.
  if (waitingSince_ < 0) waitingSince_ = frame;
  // With the wait begun at frame 1000, the menu button is pressed from frame 1300 on. The start is
  // kept, so the press repeats after each reaction delay while nothing changes.
  if (frame - waitingSince_ >= kGiveUpFrames && Shown(runner->menuButton.Get())) {
    input.ClickObject(runner->menuButton->gameObject());
    acted();
  }
  return false;
}

}  // namespace bots
