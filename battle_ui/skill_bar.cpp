/*
 * Feeds the experience bar's cover material and plays the level-up cue as a chain of tweens. The
 * label moves to its end point, arrival requests the offer, and a second tween started there
 * brings the label back and hides it.
 */
#include "battle_ui/skill_bar.h"

#include "battle/player.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_links.h"
#include "engine/tween/tweens.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {

void SkillBar::Awake() {
  if (FillBarCover) FillBarCover->gameObject().SetActive(false);
}

void SkillBar::Update() {
  BaseFillBar::Update();
  // Unscaled time keeps advancing at time scale 0, so the cover's material still gets a moving
  // value then.
  if (coverMaterial) coverMaterial->SetFloat(kRealTimeProperty, static_cast<float>(engine().time().unscaledTime));
}

void SkillBar::SetLevelText(const std::string& text) {
  if (LevelText) LevelText->SetText(text);
}

void SkillBar::Reset() {
  if (battle::Player* player = battle::Player::Instance()) player->SetSkillPoint(0);
  SetFillRateTo(0, nullptr);
}

void SkillBar::ShowLevelUpText() {
  if (FillBarCover) FillBarCover->gameObject().SetActive(true);
  engine::GameObject* label = LevelUpText.Get();
  auto requestOffer = [] {
    if (InGameUIManager* manager = InGameUIManager::Instance())
      if (InGameUI* screen = manager->InGameUI())
        if (ILevelUpPanel* offer = screen->LevelUpUI())
          framework::PanelManager::RequestQueue(&offer->Panel(), nullptr, kLevelUpPanelDuration, engine::Ease::OutCubic);
  };
  // Without a label or an end point there is no move to wait for, so the offer is requested at
  // once.
  if (!label || !LevelUpTextEndPoint) {
    requestOffer();
    return;
  }
  label->SetActive(true);
  // The tween can outlive the bar, so its callback holds a Ref and tests it instead of using this.
  engine::Ref<SkillBar> self(this);
  engine::Move(label->transform(), LevelUpTextEndPoint->transform().position(), kCueDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(engine::TimeStream::Real)
      .OnComplete([self, requestOffer] {
        // Requested before the bar is tested, so the offer comes even when the bar is gone.
        requestOffer();
        SkillBar* bar = self.Get();
        if (!bar || !bar->LevelUpText) return;
        engine::GameObject* l = bar->LevelUpText.Get();
        engine::Vector3 back = bar->LevelUpTextStartPoint ? bar->LevelUpTextStartPoint->transform().position()
                                                          : l->transform().position();
        engine::Ref<engine::GameObject> labelRef(l);
        engine::Move(l->transform(), back, kCueDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(bar->duration)
            .SetUpdate(engine::TimeStream::Real)
            .OnComplete([labelRef] {
              if (labelRef) labelRef->SetActive(false);
            });
      });
}

}  // namespace battle_ui
