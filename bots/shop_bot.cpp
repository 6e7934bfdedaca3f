/*
 * Plays one visit to the shop as a state machine: Act is called once a frame, carries out a step
 * of the current phase and returns true when the visit is over. Button presses go through Press,
 * which counts them and sets waitUntil_; Act does nothing before that frame, so the screen can
 * react before it is read again. Chests and OpenChest alternate until NextChest finds nothing to
 * take, then Tickets and possibly WaitVideo follow. Finish is the one way into Leave, which waits
 * until input is free before Done.
 */
#include "bots/shop_bot.h"

#include <algorithm>

#include "bots/bot_support.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "menu/menu_screen.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_links.h"
#include "menu/shop/shop_prompt.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/tabs/tab_switching.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace bots {

using menu::FindDailyChestOpening;
using menu::MenuTabType;
using menu::PiggyBank;
using menu::PromptManager;
using menu::ShopPrompt;
using menu::StoreChestCard;
using menu::StoreTicketCard;
using menu::TabSwitching;

namespace {

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& r) {
  return r ? &r->gameObject() : nullptr;
}

}  // namespace

ShopBot::ShopBot(engine::Engine& engine)
    : engine_(engine), storeFooter_(menu::kStoreFooterButtonName), chestTap_(shared_ui::kChestTapButtonName) {}

// A failed press changes nothing: it is not counted and sets no wait, so the caller can choose
// another step in the same frame.
bool ShopBot::Press(engine::GameObject* g) {
  if (!PressIfPressable(engine_, g)) return false;
  ++presses_;
  waitUntil_ = engine_.time().frameCount + kSettleFrames;
  return true;
}

bool ShopBot::ChestScreenShown() const {
  // The runner is looked up again when none is kept or its object is about to be destroyed, for
  // example after a scene change. The reference is mutable so that this const query can refresh
  // it.
  if (!chestRunner_ || chestRunner_->gameObject().destroyPending())
    chestRunner_ = engine::Ref<shared_ui::ChestSequenceManager>(engine_.FindObjectOfType<shared_ui::ChestSequenceManager>(true));
  shared_ui::ChestSequenceManager* runner = chestRunner_.Get();
  return runner && runner->gameObject().activeInHierarchy();
}

bool ShopBot::InputFree() const {
  framework::RayBlocker* blocker = framework::RayBlocker::Instance();
  return !(blocker && blocker->IsBlocking()) && !ChestScreenShown();
}

// True means the popup has the bot's attention this frame, either pressed or still busy, and the
// caller must stay in its phase. False lets the visit go on.
bool ShopBot::AnswerPopup() {
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
  framework::IPanel* panel = current ? current->Panel.Get() : nullptr;
  if (!panel) return false;
  if (!panel->CanClick()) return true;  // still appearing: look again later
  if (auto* prompt = dynamic_cast<ShopPrompt*>(panel)) return Press(ObjectOf(prompt->viewButton));
  if (auto* bank = dynamic_cast<PiggyBank*>(panel)) {
    // While the bank is breaking, neither button is pressed; the bot just looks again next frame.
    if (bank->breaking()) return true;
    return bank->HasMaxed() ? Press(ObjectOf(bank->breakButton)) : Press(ObjectOf(bank->closeButton));
  }
  if (PromptManager* prompts = PromptManager::Instance())
    if (prompts->gemPromptPanel && panel == prompts->gemPromptPanel.Get()) {
      prompts->gemPromptPanel->ExitForMainMenu();
      // This close does not go through Press, so the settling wait is set by hand and the press
      // count stays as it was.
      waitUntil_ = engine_.time().frameCount + kSettleFrames;
      return true;
    }
  return false;  // not a shop popup: the menu's own
}

StoreChestCard* ShopBot::NextChest(Claim& claim) const {
  if (!FindDailyChestOpening(engine_)) return nullptr;  // nothing could open it
  std::vector<StoreChestCard*> cards = engine_.FindObjectsOfType<StoreChestCard>();
  for (StoreChestCard* card : cards) {
    // The daily claims are tried in order on each free daily card: the free one, then a held
    // ticket, then a video. If the second claim can't be paid either way, the search moves on to
    // the next card.
    if (!card->isFreeDaily || !Pressable(ObjectOf(card->chestButton))) continue;
    if (!card->claimedFree()) {
      claim = Claim::Free;
      return card;
    }
    if (!card->claimedAd()) {
      if (framework::TicketManager::HasTicket()) {
        claim = Claim::Ticket;
        return card;
      }
      if (VideoReady()) {
        claim = Claim::Video;
        return card;
      }
    }
  }
  // At most one chest per visit is bought with gems; after that only daily claims can bring the
  // bot back to a card.
  if (bought_) return nullptr;
  // One chest for gems, the cheapest, while it leaves at least half the gems for the weapons.
  StoreChestCard* cheapest = nullptr;
  for (StoreChestCard* card : cards) {
    // A free daily card competes on price only once both its daily claims are used, since until
    // then a press would not be a purchase.
    if (card->isFreeDaily && !(card->claimedFree() && card->claimedAd())) continue;
    if (!Pressable(ObjectOf(card->chestButton)) || card->price <= 0) continue;
    if (!cheapest || card->price < cheapest->price) cheapest = card;
  }
  // At a price of 500 the bot buys with 1000 gems but not with 999.
  if (cheapest && cheapest->price * 2 <= framework::GameEconomy::PlayerMoney()) {
    claim = Claim::Gems;
    return cheapest;
  }
  return nullptr;
}

void ShopBot::Finish() {
  phase_ = Phase::Leave;
  // Leave gets its own deadline, so a screen that never frees up can't hold the visit open for
  // ever.
  phaseUntil_ = engine_.time().frameCount + kOpeningFrames;
  if (chests_ > 0 || videos_ > 0)
    summary_ = "chests:" + std::to_string(chests_) + ",videos:" + std::to_string(videos_) +
               ",gems:" + std::to_string(gemsSpent_);
}

bool ShopBot::Act() {
  if (phase_ == Phase::Done) return true;
  const long long frame = engine_.time().frameCount;
  if (frame < waitUntil_) return false;
  TabSwitching* tabs = TabSwitching::Instance();
  if (!tabs) return false;
  // Leave is excluded because calling Finish again each frame would keep pushing its deadline
  // back. When the limit is hit, the switch below already runs the Leave case in this same call.
  if (presses_ >= kMaxPresses && phase_ != Phase::Leave) Finish();
  switch (phase_) {
    case Phase::Settle:
      // No tab is current until the menu has set itself up, so there is nothing to press yet.
      if (tabs->currentMenuTab == MenuTabType::NONE) return false;
      waitUntil_ = frame + kSettleFrames;
      phase_ = Phase::Popups;
      return false;
    case Phase::Popups:
      if (AnswerPopup()) return false;
      phase_ = Phase::OpenStore;
      return false;
    case Phase::OpenStore:
      if (AnswerPopup()) return false;
      if (tabs->currentMenuTab == MenuTabType::SHOP) {
        phase_ = Phase::Chests;
        waitUntil_ = frame + kSettleFrames;
        return false;
      }
      // If the tab has not changed after the settling wait, the footer is pressed again, up to the
      // press limit. A footer that can't be pressed ends the visit.
      if (!Press(storeFooter_.Shown(engine_))) Finish();
      return false;
    case Phase::Chests: {
      if (AnswerPopup() || !InputFree()) return false;
      Claim claim = Claim::Free;
      StoreChestCard* card = NextChest(claim);
      if (!card) {
        phase_ = Phase::Tickets;
        return false;
      }
      // Read before the press, because the press may already take the gems.
      gemsBefore_ = framework::GameEconomy::PlayerMoney();
      if (!Press(ObjectOf(card->chestButton))) {
        phase_ = Phase::Tickets;
        return false;
      }
      pressed_ = engine::Ref<StoreChestCard>(card);
      claim_ = claim;
      if (claim == Claim::Gems) bought_ = true;
      sawScreen_ = false;
      phase_ = Phase::OpenChest;
      // The deadline covers a full video wait plus a full opening: 1800 + 3600 = 5400 frames from
      // the press.
      phaseUntil_ = frame + kVideoFrames + kOpeningFrames;
      return false;
    }
    case Phase::OpenChest: {
      // A person taps through the opening until the chest screen goes away; a claim by video
      // waits for the video's result first.
      if (frame >= phaseUntil_) {
        Finish();
        return false;
      }
      if (ChestScreenShown()) {
        // Runs once per opening, on the first look that finds the chest screen up, so the repeated
        // taps don't count the chest again. With 1000 gems before and 500 now, 500 is added.
        if (!sawScreen_) {
          sawScreen_ = true;
          ++chests_;
          if (claim_ == Claim::Video) ++videos_;
          if (claim_ == Claim::Gems) gemsSpent_ += std::max(0, gemsBefore_ - framework::GameEconomy::PlayerMoney());
        }
        Press(chestTap_.Shown(engine_));
        // Must follow the Press, which sets a shorter wait of its own: at frame 100 the next tap
        // comes at 120, not 106.
        waitUntil_ = frame + 20;
        return false;
      }
      StoreChestCard* card = pressed_.Get();
      // Before the chest screen has appeared, a disabled chest button means the video is still
      // running. Once the button is enabled again without a screen, the bot goes back to Chests
      // and chooses afresh.
      const bool videoShowing = !sawScreen_ && claim_ == Claim::Video && card && card->chestButton &&
                                !card->chestButton->interactable();
      if (videoShowing) return false;
      phase_ = Phase::Chests;
      waitUntil_ = frame + kSettleFrames;
      return false;
    }
    case Phase::Tickets:
      if (AnswerPopup() || !InputFree()) return false;
      for (StoreTicketCard* card : engine_.FindObjectsOfType<StoreTicketCard>()) {
        if (!card->CanBeClaimedWithAd() || card->claimedAd() || !VideoReady()) continue;
        if (Press(ObjectOf(card->ticketButton))) {
          // Set after the press succeeds, so the time allowed for the video starts at the press.
          phaseUntil_ = frame + kVideoFrames;
          phase_ = Phase::WaitVideo;
          return false;
        }
      }
      Finish();
      return false;
    case Phase::WaitVideo: {
      bool claimed = false, waiting = false;
      for (StoreTicketCard* card : engine_.FindObjectsOfType<StoreTicketCard>()) {
        if (!card->CanBeClaimedWithAd()) continue;
        if (card->claimedAd()) claimed = true;
        else if (card->ticketButton && !card->ticketButton->interactable()) waiting = true;
      }
      // The wait ends on a claim, on a button that is enabled again without one, or at the
      // deadline; only a claim counts as a video.
      if (!claimed && waiting && frame < phaseUntil_) return false;
      if (claimed) ++videos_;
      Finish();
      return false;
    }
    case Phase::Leave:
      // The ticket and gem flights hold the screen for a moment: the menu bot starts once
      // presses reach the menu again.
      if (!InputFree() && frame < phaseUntil_) return false;
      phase_ = Phase::Done;
      return true;
    case Phase::Done: return true;
  }
  return false;
}

}  // namespace bots
