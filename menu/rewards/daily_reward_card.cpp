/*
 * Turns a press on a daily card into a paid claim and shows the card's state. Start wires the main
 * button to OpenReward, which spends a ticket if it can and otherwise goes on to PlayAd. Both ways
 * end in OnAdWatched, so its listeners see one kind of claim; the card itself grants nothing. Its
 * look is set through SetRewardState, usually by way of the Switch methods.
 */
#include "menu/rewards/daily_reward_card.h"

#include <string>

#include "engine/core/game_object.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/saving/save_group.h"
#include "menu/effects/disabled_button_click_animation.h"
#include "services/ads/rewarded_video_request.h"
#include "services/analytics/analytics_manager.h"

namespace menu {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (engine::GameObject* o = g.Get()) o->SetActive(shown);
}
}  // namespace

void DailyRewardCard::SetLockDisabledAnimScript(DisabledButtonClickAnimation* a) {
  lockAnim_ = engine::Ref<DisabledButtonClickAnimation>(a);
  if (!disabledButton) return;
  // Removing the earlier listener makes a second call replace the animation; otherwise one press
  // would play both.
  if (lockListener_) disabledButton->onClick.RemoveListener(lockListener_);
  engine::Ref<DisabledButtonClickAnimation> ref = lockAnim_;
  // Captures a reference, not the raw pointer, so a press after the animation is destroyed does
  // nothing.
  lockListener_ = disabledButton->onClick.AddListener([ref] {
    if (DisabledButtonClickAnimation* anim = ref.Get()) anim->OnButtonClick();
  });
}

void DailyRewardCard::OnEnable() { UpdateTicketImage(); }

void DailyRewardCard::Start() {
  // A repeated call would add a second click listener, and one press would then claim twice.
  if (started_) return;
  started_ = true;
  if (mainButton) {
    mainButton->onClick.AddListener([this] {
      // The haptic follows whatever OpenReward decides, so a press refused by canClaim is still
      // felt.
      OpenReward();
      PlayHaptic();
    });
  }
  ticketToken_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { UpdateTicketImage(); });
  UpdateTicketImage();
}

// The ticket event is static and can outlive the card, and its callback captures this.
void DailyRewardCard::OnDestroy() {
  if (ticketToken_) framework::TicketManager::OnTicketValueChange.Unsubscribe(ticketToken_);
  ticketToken_ = 0;
}

void DailyRewardCard::OpenReward() {
  if (canClaim && !canClaim()) return;  // nothing is charged for a claim that cannot play
  // Must stay declared before TryUsingTicket and live to the end of the function, so that the
  // group is still open while Raise runs the listeners.
  framework::SaveGroup claim;  // the ticket with the claim it pays for
  if (framework::TicketManager::TryUsingTicket()) {
    services::AnalyticsManager::CustomEventWithoutLevel("ticket_daily-(" + std::to_string(index_) + ")_claimed");
    OnAdWatched->Raise();
    return;
  }
  PlayAd();
}

void DailyRewardCard::PlayHaptic() { framework::HapticManager::Haptic(hapticType); }

void DailyRewardCard::PlayAd() {
  // Blocks a second request while one is pending. The again callback enables the button; after a
  // success it stays off until a SetRewardState call turns it on.
  if (mainButton) mainButton->SetInteractable(false);
  auto again = [this] {
    if (mainButton) mainButton->SetInteractable(true);
  };
  // The index tells the cards apart in the event names: index 2 gives
  // "rewarded_daily-(2)_claimed".
  const std::string i = std::to_string(index_);
  services::RequestRewardedVideo(*this, [this] { SuccessfulAdResponse(); }, again, "rewarded_daily-(" + i + ")_claimed",
                                 "rewarded_daily-(" + i + ")_failed", "clicked_rewarded-(" + i + ")");
}

void DailyRewardCard::SuccessfulAdResponse() { OnAdWatched->Raise(); }

void DailyRewardCard::SetRewardState(bool claimed, bool rewarded, bool cooldown, bool disabled, bool interactable) {
  Show(claimedObject, claimed);
  Show(rewardedObject, rewarded);
  Show(cooldownObject, cooldown);
  Show(disabledObject, disabled);
  // The main button stays in place and just stops responding, while disabledButton is present in
  // the disabled look alone, where it takes the presses that play the lock animation.
  if (mainButton) mainButton->SetInteractable(interactable);
  if (disabledButton) disabledButton->gameObject().SetActive(disabled);
}

void DailyRewardCard::ActivateGemObjects() {
  for (auto& g : gemObjectList) Show(g, true);
  for (auto& g : chestObjectList) Show(g, false);
}

void DailyRewardCard::ActivateChestObjects() {
  for (auto& g : gemObjectList) Show(g, false);
  for (auto& g : chestObjectList) Show(g, true);
}

void DailyRewardCard::SetRewardInfoText(const std::string& text) {
  for (auto& t : infoLabelList)
    if (t) t->SetText(text);
}

void DailyRewardCard::SetRewardSprite(const std::string& sprite) {
  if (rewardImage) rewardImage->SetSprite(sprite);
}

void DailyRewardCard::SetCooldownTimerText(const std::string& text) {
  if (cooldownTimerLabel) cooldownTimerLabel->SetText(text);
}

void DailyRewardCard::UpdateTicketImage() {
  if (!rewardedImage) return;
  // Shows how the next claim would be paid: the ticket's icon when one is returned, else
  // rewardSprite. It runs on enable, on start and on each ticket change, so the picture follows
  // the balance.
  if (auto icon = framework::TicketManager::TryGettingTicketIcon()) rewardedImage->SetSprite(*icon);
  else rewardedImage->SetSprite(rewardSprite);
}

}  // namespace menu
