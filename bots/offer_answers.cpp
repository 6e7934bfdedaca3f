#include "bots/offer_answers.h"

#include <vector>

#include "battle_ui/free_offer_buttons.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/level_up_ui.h"
#include "battle_ui/revive_ui.h"
#include "battle_ui/reward_panel.h"
#include "battle_ui/speed_multiply_button.h"
#include "bots/bot_support.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"

namespace bots {

using battle_ui::AddFellowFreeRewardButton;
using battle_ui::AppearingRewardButton;
using battle_ui::InGameUIManager;
using battle_ui::LevelUpButton;
using battle_ui::LevelUpUI;
using battle_ui::MergeFellowFreeRewardButton;
using battle_ui::ReviveUI;
using battle_ui::RewardPanel;
using battle_ui::SpeedMultiplyButton;

namespace {

template <class T>
T* Find(KeptByName& kept, engine::GameObject& root) {
  engine::GameObject* g = kept.Below(root);
  return g ? g->GetComponent<T>() : nullptr;
}

// Shown, slid in and taking presses.
bool Offered(AppearingRewardButton* b) {
  return b && b->CanClick() && b->appearingButtonPanel && b->appearingButtonPanel->activeInHierarchy();
}

}  // namespace

OfferAnswers::OfferAnswers(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine),
      draws_(seed ^ 0x0FFE85A11CE5EEDull),
      levelUpPanel_("LevelUpPanel"),
      levelUpNoThanks_(battle_ui::kLevelUpNoThanksName),
      revivePanel_("RevivePanel"),
      reviveTake_(battle_ui::kReviveButtonName),
      reviveRefuse_(battle_ui::kReviveRefuseName),
      mergeRewardPanel_("MergeRewardPanel"),
      mergeRewardExit_(battle_ui::kMergeRewardExitName),
      mergeRewardClaim_(battle_ui::kMergeRewardClaimName),
      freeMergeOffer_(battle_ui::kFreeMergeOfferName),
      freeAddOffer_(battle_ui::kFreeAddOfferName),
      speedOffer_(battle_ui::kSpeedOfferName) {}

bool OfferAnswers::Ready(const void* offer) {
  const long long frame = engine_.time().frameCount;
  if (watched_ != offer) {
    watched_ = offer;
    watchedSince_ = frame;
  }
  return frame - watchedSince_ >= kLookFrames;
}

bool OfferAnswers::Act() {
  InGameUIManager* manager = InGameUIManager::Instance();
  if (!manager) return false;
  engine::GameObject& root = manager->gameObject();
  engine::ui::Input& input = engine::ui::Input::Of(engine_);
  const bool ticket = framework::TicketManager::HasTicket();
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();

  // The level-up offer: a card drawn at random; one more level with a ticket, or sometimes for
  // a video, else "no thanks" once it shows.
  if (auto* levelUp = Find<LevelUpUI>(levelUpPanel_, root);
      levelUp && current && current->Panel.Get() == levelUp && levelUp->CanClick()) {
    std::vector<LevelUpButton*> shown;
    LevelUpButton* second = nullptr;
    for (auto& c : levelUp->LevelUpButtons)
      if (LevelUpButton* card = c.Get(); card && card->gameObject().activeInHierarchy()) {
        shown.push_back(card);
        if (card->IsSecondClick) second = card;
      }
    if (shown.empty() || !Ready(levelUp)) return false;
    engine::GameObject* target = nullptr;
    bool take = true;
    if (second) {
      // One answer per offer, drawn when it is first seen: a refusal waits for its button to
      // fade in rather than being drawn again until a "take" comes up.
      if (secondOffer_ != second) {
        secondOffer_ = second;
        secondTake_ = ticket || draws_.Chance(40);
      }
      take = secondTake_;
      target = take ? &second->gameObject() : levelUpNoThanks_.Below(second->gameObject());
      if (target && !target->activeInHierarchy()) return false;  // the refusal has not faded in yet
    } else {
      secondOffer_ = nullptr;
      target = &shown[draws_.Next() % shown.size()]->gameObject();
    }
    watched_ = nullptr;
    if (!target || !input.ClickObject(*target)) return false;
    (take ? taken_ : refused_)++;
    // The offer back after a take means its video did not pay: then it is refused.
    if (second) secondTake_ = false;
    return true;
  }

  // The revive: with a ticket always, else sometimes for a video, else refused.
  if (auto* revive = Find<ReviveUI>(revivePanel_, root);
      revive && current && current->Panel.Get() == revive && revive->CanClick() && !revive->VideoInFlight()) {
    if (!Ready(revive)) return false;
    const bool take = ticket || draws_.Chance(60);
    engine::GameObject* target =
        (take ? reviveTake_ : reviveRefuse_).Below(revive->gameObject());
    watched_ = nullptr;
    if (!target || !input.ClickObject(*target)) return false;
    (take ? taken_ : refused_)++;
    return true;
  }

  // The merge reward popup: claimed with a ticket, else sometimes for a video, else refused.
  if (auto* popup = Find<RewardPanel>(mergeRewardPanel_, root);
      popup && current && current->Panel.Get() == popup && popup->CanClick()) {
    engine::GameObject* exit = mergeRewardExit_.Below(popup->gameObject());
    if (!exit || !exit->activeInHierarchy() || !Ready(popup)) return false;
    const bool claim = ticket || draws_.Chance(40);
    engine::GameObject* target = claim ? mergeRewardClaim_.Below(popup->gameObject()) : exit;
    watched_ = nullptr;
    if (!target || !input.ClickObject(*target)) return false;
    (claim ? taken_ : refused_)++;
    return true;
  }
  if (current) return false;  // another popup holds the game

  // Free fellows and merges are always worth it; double speed with a ticket, or sometimes.
  AppearingRewardButton* offers[] = {Find<MergeFellowFreeRewardButton>(freeMergeOffer_, root),
                                     Find<AddFellowFreeRewardButton>(freeAddOffer_, root),
                                     Find<SpeedMultiplyButton>(speedOffer_, root)};
  for (AppearingRewardButton* offer : offers) {
    if (!Offered(offer)) {
      if (declined_ == offer) declined_ = nullptr;  // gone: a later showing is a new offer
      continue;
    }
    if (declined_ == offer) continue;
    if (auto* speed = dynamic_cast<SpeedMultiplyButton*>(offer); speed && speed->IsStarted) continue;
    if (!Ready(offer)) return false;
    watched_ = nullptr;
    const bool isSpeed = offer == offers[2];
    if (isSpeed && offer->isRewarded && !ticket && !draws_.Chance(50)) {
      // Refused by looking away: the offer runs out on its own.
      ++refused_;
      declined_ = offer;
      return false;
    }
    if (!input.ClickObject(*offer->appearingButtonPanel)) return false;
    ++taken_;
    return true;
  }
  return false;
}

}  // namespace bots
