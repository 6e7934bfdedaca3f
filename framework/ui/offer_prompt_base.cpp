/*
 * Awake hooks the buttons to Accept and Refuse, which start the closing animation and then run the
 * stored action at once, without waiting for the animation to end. OpenPanel and ClosePanel
 * animate the panel with tweens linked to it, and the overlay stays until the shrink completes.
 * The rewarded prompt puts its reports in front of the same steps.
 */
#include "framework/ui/offer_prompt_base.h"

#include "engine/tween/tweens.h"
#include "framework/core/helper.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/prompt_reports.h"

namespace framework {

void OfferPromptBase::Awake() {
  if (engine::ui::Button* b = acceptButton.Get()) {
    // The button listened to is kept apart from the scene field, so OnDestroy removes the listener
    // from the same button even if the field was changed since.
    acceptListened_ = b;
    acceptListener_ = b->onClick.AddListener([this] { Accept(); });
  }
  if (engine::ui::Button* b = refuseButton.Get()) {
    refuseListened_ = b;
    refuseListener_ = b->onClick.AddListener([this] { Refuse(); });
  }
  if (engine::GameObject* panel = promptPanel.Get()) startPosition = panel->transform().position();
  // Overwrites any earlier close-up point, so SetCloseUpPoint has an effect only when called after
  // this.
  closeUpPosition = startPosition;
}

void OfferPromptBase::OnDestroy() {
  if (engine::ui::Button* b = acceptListened_.Get()) b->onClick.RemoveListener(acceptListener_);
  if (engine::ui::Button* b = refuseListened_.Get()) b->onClick.RemoveListener(refuseListener_);
}

void OfferPromptBase::SetCloseButtonsActive(bool visible) {
  if (engine::ui::Button* b = refuseButton.Get()) b->gameObject().SetActive(visible);
}

void OfferPromptBase::OpenPanel() {
  StartRoutine(Helper::InvokeAction([this] { SetCloseButtonsActive(true); }, kRefuseButtonDelay));
  if (engine::GameObject* panel = promptPanel.Get()) {
    panel->transform().SetLocalScale(engine::Vector3{0, 0, 0});
    panel->SetActive(true);
    engine::Scale(panel->transform(), 1.f, kPanelDuration).SetEase(engine::Ease::OutQuart).SetLink(*panel);
  }
  if (engine::GameObject* o = overlay.Get()) o->SetActive(true);
}

void OfferPromptBase::ClosePanel() {
  engine::GameObject* panel = promptPanel.Get();
  if (!panel) {
    // With no panel there is no tween to wait for, so the overlay goes at once.
    if (engine::GameObject* o = overlay.Get()) o->SetActive(false);
    return;
  }
  // A prompt whose close-up point was never set closes in place.
  if (panel->transform().position() != closeUpPosition)
    engine::Move(panel->transform(), closeUpPosition, kPanelDuration).SetLink(*panel);
  // The tweens are linked to the panel, not to this prompt, which may be gone by completion; a
  // weak handle lets the callback notice.
  engine::Ref<OfferPromptBase> self(this);
  engine::Scale(panel->transform(), 0.f, kPanelDuration)
      .SetEase(engine::Ease::OutQuart)
      .SetLink(*panel)
      .OnComplete([self] {
        OfferPromptBase* p = self.Get();
        if (!p) return;
        if (engine::GameObject* o = p->overlay.Get()) o->SetActive(false);
        if (engine::GameObject* g = p->promptPanel.Get()) {
          g->SetActive(false);
          // Put back after hiding, so the jump is not seen and the next opening begins at the
          // original place.
          g->transform().SetPosition(p->startPosition);
        }
      });
}

void OfferPromptBase::Accept() {
  SetCloseButtonsActive(false);
  ClosePanel();
  if (_onAcceptOffer) _onAcceptOffer();
}

void OfferPromptBase::Refuse() {
  ClosePanel();
  if (_onRefuseOffer) _onRefuseOffer();
}

OfferPromptBase& OfferPromptBase::OnAccept(std::function<void()> action) {
  // Replaces the earlier action; one is held at a time, and it stays set for later openings.
  _onAcceptOffer = std::move(action);
  return *this;
}

OfferPromptBase& OfferPromptBase::OnRefuse(std::function<void()> action) {
  _onRefuseOffer = std::move(action);
  return *this;
}

OfferPromptBase& OfferPromptBase::SetCloseUpPoint(engine::Vector3 point) {
  closeUpPosition = point;
  return *this;
}

void RewardedOfferBasePrompt::OpenPanel() {
  if (IPromptReports* reports = IPromptReports::Connected()) reports->LogPromptOfferedEvent(rewardedID);
  OfferPromptBase::OpenPanel();
}

void RewardedOfferBasePrompt::Refuse() {
  if (IPromptReports* reports = IPromptReports::Connected()) reports->LogPromptDeclinedEvent(rewardedID);
  ClosePanel();
  if (_onRefuseOffer) _onRefuseOffer();
}

int RewardedOfferBasePrompt::GetPromptShowCount() const { return PlayerPrefKeys::GetPromptShownCount(rewardedID); }

}  // namespace framework
