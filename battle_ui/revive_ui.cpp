/*
 * Runs the revive offer from the death to either a second chance or a lost level. InitReviving
 * stops play and queues the popup; from then on Update counts the timer down while the panel takes
 * presses. CheckForReviveClick leads to Revive through a ticket or a video, while Exit and a
 * timeout both lead to FailGame. CanClick() is the shared gate: Revive and FailGame turn it off
 * first, which also halts the countdown and makes a late video reward find the offer closed.
 */
#include "battle_ui/revive_ui.h"

#include <cmath>

#include "battle/dolly_manager.h"
#include "battle/environment_objects.h"
#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/spawn_manager.h"
#include "battle/tent.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/reward_button.h"
#include "battle_ui/rewarded_video.h"
#include "battle_ui/tap_screen.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/economy/ticket_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/panel_manager.h"
#include "services/analytics/analytics_manager.h"

namespace battle_ui {

using framework::LevelManager;

// InitReviving calls this itself when player_ is unset, so it can run more than once; it only
// overwrites the same three fields.
void ReviveUI::Start() {
  countDownTime = battle::RemoteValues::RwReviveTimer();
  player_ = battle::Player::Instance();
  uiManager_ = InGameUIManager::Instance();
}

void ReviveUI::OnEnable() {
  GamePanel::OnEnable();
  if (!rewardIcon)
    if (auto* marker = GetComponentInChildren<RWButtonIcon>(true))
      rewardIcon = marker->gameObject().GetComponent<engine::ui::Image>();
  // Captured before SetRewardIcon can put the ticket icon there, and only while empty, so a later
  // enable does not store a ticket icon as the default.
  if (DefaultRwSprite.empty() && rewardIcon) DefaultRwSprite = rewardIcon->sprite();
  SetRewardIcon();
  ticketToken_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { SetRewardIcon(); });
  // The panel listens to its own event: this is how a countdown that Update finds expired loses
  // the level.
  endedToken_ = OnTimeEnded.Subscribe([this] { FailGame(); });
  subscribed_ = true;
  if (engine::ui::Button* b = AdButton.Get()) {
    // Remembers the button that got the listener, so OnDisable removes it from that one even if
    // AdButton has since been reassigned.
    adListened_ = b;
    adListener_ = b->onClick.AddListener([this] { CheckForReviveClick(); });
  }
}

void ReviveUI::OnDisable() {
  GamePanel::OnDisable();
  if (subscribed_) {
    framework::TicketManager::OnTicketValueChange.Unsubscribe(ticketToken_);
    OnTimeEnded.Unsubscribe(endedToken_);
  }
  subscribed_ = false;
  if (engine::ui::Button* b = adListened_.Get()) b->onClick.RemoveListener(adListener_);
  adListened_.Reset();
}

void ReviveUI::SetRewardIcon() {
  engine::ui::Image* icon = rewardIcon.Get();
  if (!icon) return;
  if (std::optional<std::string> ticket = framework::TicketManager::TryGettingTicketIcon())
    icon->SetSprite(*ticket);
  else
    icon->SetSprite(DefaultRwSprite);
}

// Revive undoes both halves separately: ReviveGuardians at once, FixMap in the close callback.
void ReviveUI::CollapseMap() {
  if (battle::DollyManager* dolly = battle::DollyManager::Instance()) dolly->KillGuardians();
  if (battle::EnvironmentObjects* camp = battle::EnvironmentObjects::Instance()) camp->CollapseEnvironment();
}

void ReviveUI::FixMap() {
  if (battle::EnvironmentObjects* camp = battle::EnvironmentObjects::Instance()) camp->FixEnvironment();
}

void ReviveUI::ShowCountdown() {
  // lround rounds to the nearest whole second, halves up: 2.5 s of 5 shows "3" with the fill at
  // 0.5, and "0" already shows below half a second.
  if (engine::ui::Text* text = countDownText.Get())
    text->SetText(std::to_string(static_cast<int>(std::lround(timer))));
  // The reader refuses a zero timer; a scene value of 0 must still not divide.
  if (engine::ui::Image* image = countDownImage.Get())
    image->SetFillAmount(countDownTime > 0 ? timer / countDownTime : 0.f);
}

void ReviveUI::ResetCountdown() {
  timer = countDownTime;
  ShowCountdown();
}

void ReviveUI::InitReviving() {
  // The popup waits hidden, so it may not have started yet: its timer comes from the remote
  // value all the same.
  if (!player_) Start();
  TapScreen::SetCanTap(false);
  LevelManager::IsLevelPlaying = false;
  CollapseMap();
  if (engine::ui::Text* text = waveCountText.Get())
    text->SetText(std::to_string(battle::SpawnManager::WaveCount() + 1) + " WAVE");
  videoInFlight_ = false;
  ResetCountdown();
  engine::Ref<ReviveUI> self(this);
  framework::GameManager::SetTimeScaleTo(0, slowDownDuration, engine::Ease::InOutSine, [self] {
    ReviveUI* panel = self.Get();
    if (!panel) return;
    LevelManager::IsLevelPlaying = true;
    framework::PanelManager::RequestQueue(panel, nullptr, kPanelDuration, engine::Ease::OutCubic);
    // The slow stop ends in the popup's pause: under it the game's own scale is normal again,
    // so the popup's close gives play back at full speed.
    panel->engine().SetGameTimeScale(1);
    panel->ResetCountdown();
  });
}

void ReviveUI::Update() {
  if (!CanClick()) return;
  // The timer is drawn before it is reduced, so the end is noticed a frame later: 0.005 less a
  // 0.02 s frame gives -0.015, and the next Update raises the event.
  if (timer <= -0.01f) {
    if (engine::ui::Text* text = countDownText.Get()) text->SetText("0");
    timer = 0;
    OnTimeEnded.Raise();
    // FailGame has turned presses off by now; going on would draw and reduce a finished countdown.
    if (!CanClick()) return;
  }
  ShowCountdown();
  // Unscaled time, because the game's time stands still under the popup and deltaTime would never
  // run the offer out.
  timer -= engine().time().unscaledDeltaTime;
}

void ReviveUI::CheckForReviveClick() {
  // Presses stay enabled during a video so that the countdown goes on, hence the separate flag
  // against a second request.
  if (!CanClick() || videoInFlight_) return;
  if (framework::TicketManager::TryUsingTicket()) {
    services::AnalyticsManager::CustomEventWithoutLevel("ticket-revive-claimed");
    Revive();
    return;
  }
  // Set before Show, which can report failure before it returns; set afterwards, the flag would
  // stay true and block later presses.
  videoInFlight_ = true;
  engine::Ref<ReviveUI> self(this);
  RewardedVideo::Show(
      [self] {
        ReviveUI* panel = self.Get();
        if (!panel) return;
        // Cleared ahead of the checks, so a reward that comes too late still ends the in-flight
        // state.
        panel->videoInFlight_ = false;
        // A video that ends after the level was lost (or the offer closed) revives nothing.
        InGameUIManager* m = InGameUIManager::Instance();
        if (!panel->CanClick() || (m && m->Outcome() != LevelOutcome::Playing)) {
          engine::log::Warning("revive video ended after the offer closed; nothing revived");
          return;
        }
        panel->Revive();
      },
      [self] {
        // No revive: the offer stays and its countdown goes on.
        if (ReviveUI* panel = self.Get()) panel->videoInFlight_ = false;
      },
      "rewarded-revive-claimed", "rewarded-revive-failed");
}

void ReviveUI::Revive() {
  SetCanClick(false);
  TapScreen::SetCanTap(true);
  battle::Player* player = player_ ? player_.Get() : battle::Player::Instance();
  if (player) {
    player->IncreaseHealth(battle_ui::RemoteValues::ReviveHealth());
    player->SetIsDead(false);
  }
  if (battle::DollyManager* dolly = battle::DollyManager::Instance()) dolly->ReviveGuardians();
  engine::Ref<ReviveUI> self(this);
  engine::Ref<battle::Player> playerRef(player);
  // The camp stands again and the field is cleared once the popup has closed, before play goes on.
  framework::PanelManager::ClosePanel(
      this,
      [self, playerRef] {
        if (ReviveUI* panel = self.Get()) {
          panel->HideOverlay();
          panel->FixMap();
        }
        if (battle::Player* p = playerRef.Get())
          if (battle::Tent* tent = p->tent.Get()) tent->PlayBlastParticle();
        if (battle::SpawnManager* spawner = battle::SpawnManager::Instance()) spawner->KillAllEnemy();
      },
      kPanelDuration, engine::Ease::OutCubic);
  // The life is taken as soon as the close is requested, outside the close callback: 2 lives
  // become 1 even if this panel is gone by then.
  if (player) player->SetLifeCount(player->LifeCount() - 1);
}

void ReviveUI::Exit() {
  if (battle_ui::RemoteValues::InterShownAfterRevive()) TryShowInter();
  FailGame();
}

void ReviveUI::FailGame() {
  SetCanClick(false);
  // Falls back to the instance when Start has not filled uiManager_. The callback holds the
  // manager rather than the panel, so losing the level does not depend on the panel still
  // existing.
  engine::Ref<InGameUIManager> manager = uiManager_ ? uiManager_ : engine::Ref<InGameUIManager>(InGameUIManager::Instance());
  Disappear(
      [manager] {
        if (InGameUIManager* m = manager.Get()) m->FailGame();
      },
      kFailDisappear, engine::Ease::OutCubic);
}

}  // namespace battle_ui
