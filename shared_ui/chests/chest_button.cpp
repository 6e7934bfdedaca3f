/*
 * Runs one chest from the press to the start of its opening, and keeps its cards and looks.
 * ActivateButton refuses presses that cannot lead to an opening, records where the chest stood,
 * then raises OnButtonPressed at once for a free chest or goes through Pay for a ticket or a
 * video. The runner is reached through that event, which OnEnable connects and OnDisable
 * disconnects. Drawing the cards and crediting them are separate calls, so each opener decides
 * when the blueprints are stored.
 */
#include "shared_ui/chests/chest_button.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "framework/core/helper.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/ticket_manager.h"
#include "framework/saving/save_group.h"
#include "framework/saving/stored_values.h"
#include "services/ads/rewarded_video_request.h"
#include "services/analytics/analytics_manager.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace shared_ui {

// ---------------------------------------------------------------- lifecycle

void ChestButton::OnEnable() {
  // The steps need the shared data to find their chest and each other, so it is handed out again
  // on each enable; references that no longer resolve are skipped.
  if (chestSequenceData) {
    chestSequenceData->chestButton = this;
    for (auto& step : chestSequenceData->chestSequences)
      if (ChestSequence* s = step.Get()) s->sequenceData = chestSequenceData;
  }
  if (button) clickListener_ = button->onClick.AddListener([this] { ActivateButton(); });
  // The runner is looked up only here: a chest enabled while none exists stays unconnected until
  // it is enabled again. The handler holds a Ref, so a runner destroyed first is simply not
  // called.
  if (ChestSequenceManager* runner = ChestSequenceManager::Instance()) {
    engine::Ref<ChestSequenceManager> ref(runner);
    runnerToken_ = OnButtonPressed.Subscribe([ref](ChestButton& chest) {
      if (ChestSequenceManager* r = ref.Get()) r->StartFirstSequence(&chest);
    });
    runnerSubscribed_ = true;
  }
}

void ChestButton::OnDisable() {
  if (button) button->onClick.RemoveListener(clickListener_);
  clickListener_ = 0;
  if (runnerSubscribed_) OnButtonPressed.Unsubscribe(runnerToken_);
  runnerSubscribed_ = false;
}

// ---------------------------------------------------------------- the press

void ChestButton::ActivateButton() {
  if (IsActivated) return;
  ChestSequenceManager* runner = ChestSequenceManager::Instance();
  // A press that could not start an opening must not take a ticket or a video.
  if (runner && !runner->AcceptsPress(*this)) return;
  // A held ticket pays without a video, so a video already on screen blocks only chests that would
  // need one themselves.
  if (IsRewarded && !framework::TicketManager::HasTicket() && services::IsRewardedVideoShowing()) return;
  if (runner) {
    SetShown(runner->tapToOpenText.Get(), false);
    if (runner->tapToOpenText) runner->tapToOpenText->SetText(kTapToOpen);
  }
  // Set before paying, so a second press during the video or the opening returns at the top. Only
  // a failed video clears it in this class.
  IsActivated = true;
  // Taken before the event is raised, since the runner starts the first step from inside it and
  // the steps may move or resize the chest.
  const engine::Vector3 p = transform().position();
  StartPos = {p.x, p.y};
  if (RectTransform) StartSize = RectTransform->size();
  // The ticket and the cards the opening credits go to the store together.
  framework::SaveGroup opening;
  if (IsRewarded) Pay();
  else {
    SetShown(RewardIcon.Get(), false);
    RaisePressed();
  }
}

// Tries a ticket first, which opens the chest within this call. Otherwise a video is requested,
// and the opening waits for its success callback.
void ChestButton::Pay() {
  ChestSequenceManager* runner = ChestSequenceManager::Instance();
  if (framework::TicketManager::TryUsingTicket()) {
    RaisePressed();
    // Read after the opening started, so it counts this chest.
    const int n = runner ? runner->OpenedChestCount : 0;
    services::AnalyticsManager::CustomEventWithoutLevel("ticket-chest_" + std::to_string(n) + "-claimed");
    return;
  }
  // Read before the opening starts, unlike the ticket count above: with no chest opened yet the
  // event is "rewarded_chest_0-claimed". Without a runner the number is 0 as well.
  const int n = runner ? runner->OpenedChestCount : 0;
  const std::string claimed = "rewarded_chest_" + std::to_string(n) + "-claimed";
  // The callbacks may run after the chest or the screen is gone, so they hold Refs and check them
  // instead of capturing this.
  engine::Ref<ChestButton> self(this);
  engine::Ref<ChestSequenceManager> runnerRef(runner);
  // Clears the wait only if the runner is still waiting for this chest, so a late callback cannot
  // end another chest's wait.
  auto settled = [self, runnerRef] {
    ChestSequenceManager* r = runnerRef.Get();
    if (r && self && r->AwaitingPayment() == self.Get()) r->SetAwaitingPayment(nullptr);
  };
  auto success = [self, settled] {
    settled();
    ChestButton* chest = self.Get();
    if (!chest) return;
    framework::Helper::Log("SuccessfullReward");
    // The group made in ActivateButton ends when that call returns, so an opening started from the
    // callback needs its own.
    framework::SaveGroup opening;
    chest->RaisePressed();
    SetShown(chest->RewardIcon.Get(), false);
  };
  // Without a reward the chest can be pressed again.
  auto failure = [self, settled] {
    settled();
    if (ChestButton* chest = self.Get()) chest->IsActivated = false;
  };
  // Set before the request, so a callback that runs at once still finds the wait and clears it.
  if (runner) runner->SetAwaitingPayment(this);
  services::RequestRewardedVideo(success, failure, claimed, kFailedVideoEvent);
}

void ChestButton::RaisePressed() { OnButtonPressed.Raise(*this); }

// ---------------------------------------------------------------- properties

void ChestButton::SetProperties(const ChestProperties& p) {
  _cardProbabilitySo = p.CardProbabilitySo;
  SetChestImageSprites(p.openedChest, p.closedChest);
  SetChestRarity(p.ChestRarity);
  SetChestOpeningAnimController(p.chestOpeningAnimator);
}

void ChestButton::SetChestRarity(battle::Rarity r) {
  ChestRarity = r;
  hasSpecificRarity = true;
}

void ChestButton::SetChestImageSprites(const std::string& opened, const std::string& closed) {
  if (!openedChest || !closedChest || !chestStep2Image || !chestStep3Image || !chestStep4Image) return;
  for (engine::ui::Image* image : {openedChest.Get(), chestStep2Image.Get(), chestStep3Image.Get(), chestStep4Image.Get()})
    image->SetSprite(opened);
  closedChest->SetSprite(closed);
}

void ChestButton::SetChestOpeningAnimController(const std::string& controller) {
  if (chestOpeningAnimator) animController_ = controller;
}

// ---------------------------------------------------------------- cards

void ChestButton::SetRewardCards() {
  std::vector<RewardCard> drawn;
  if (ChestRewardPanel* panel = ChestRewardPanel::Instance()) drawn = panel->SetCards(*this);
  else engine::log::Error("ChestButton: no card draw in the scene; " + name() + " has no cards");
  // Stable, so cards of equal rarity keep their drawn order: Epic, Common A, Common B becomes
  // Common A, Common B, Epic.
  std::stable_sort(drawn.begin(), drawn.end(), [](const RewardCard& a, const RewardCard& b) {
    return static_cast<int>(a.WeaponStoreData->rarity) < static_cast<int>(b.WeaponStoreData->rarity);
  });
  // Replaces the earlier draw even when no panel was found, which leaves the chest without cards.
  RewardCards = std::move(drawn);
}

// Does not clear RewardCards, so a second call credits the same cards again. With 12 blueprints
// stored, a card of 5 makes 17. Cards without a weapon are skipped.
void ChestButton::EarnRewardCards() {
  for (const RewardCard& card : RewardCards) {
    battle::WeaponStoreData* weapon = card.WeaponStoreData.get();
    if (!weapon) continue;
    framework::QVDebug::Log(weapon->weaponName, "green");
    // The stored count is the truth: the record in memory may not have been loaded in this
    // scene, and adding to a stale count would overwrite blueprints already earned.
    weapon->LoadBlueprintData();
    weapon->SetBlueprintCount(framework::SaturatingAdd(weapon->BlueprintCount(), card.Count));
  }
}

// ---------------------------------------------------------------- price badge

void ChestButton::SetChestAsReward() {
  IsRewarded = true;
  SetShown(RewardIcon.Get(), true);
  SetRewardIcon(RewardIcon.Get());
}

void ChestButton::SetRewardIcon(engine::ui::Image* image) {
  if (!image) return;
  // The first call remembers the badge's own sprite before a ticket icon can replace it; later
  // calls must not, or they could store the ticket icon as the video badge.
  if (!videoIconKnown_) {
    videoIconSprite_ = image->sprite();
    videoIconKnown_ = true;
  }
  if (std::optional<std::string> ticket = framework::TicketManager::TryGettingTicketIcon()) image->SetSprite(*ticket);
  else image->SetSprite(videoIconSprite_);  // no ticket left: the video badge again
}

// ---------------------------------------------------------------- opened

void ChestButton::SetIsOpened(bool opened) {
  _isOpened = opened;
  SetShown(openedChest.Get(), opened);
  SetShown(closedChest.Get(), !opened);
}

// Besides switching the look, this ends tweens still running on the chest's transform, so none
// goes on moving an opened chest.
void ChestButton::SetChestOpened() {
  SetIsOpened(true);
  engine::KillTweens(transform());
}

}  // namespace shared_ui
