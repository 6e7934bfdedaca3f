/*
 * Runs a level-up card from its first press until the panel closes. The first press applies the
 * skill, then either closes the panel or, when the reward conditions hold, moves it to a second
 * phase, where another press pays with a ticket or a video for one more level. The panel's
 * CanClick flag is the shared lock: closing and paying turn it off, and a failed video turns it on
 * again. Tweens run on real time, and delayed callbacks hold references that they test before use,
 * since the card or panel may be gone by then.
 */
#include "battle_ui/level_up_button.h"

#include <algorithm>

#include "battle/remote_values.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/skills/skill.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_up_ui.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/reward_choice_manager.h"
#include "battle_ui/rewarded_video.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/slot_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"
#include "services/analytics/analytics_manager.h"

namespace battle_ui {

namespace {

// The experience bar empties: every way of closing the offer ends here.
void ResetSkillBar() {
  // If the manager, screen or bar is missing there is nothing to empty, and the close goes on
  // without it.
  if (InGameUIManager* manager = InGameUIManager::Instance())
    if (InGameUI* screen = manager->InGameUI())
      if (battle_ui::SkillBar* bar = screen->SkillBar()) bar->Reset();
}

}  // namespace

// ---------------------------------------------------------------- stars

engine::TweenId LevelStars::FlashId(std::size_t star) const {
  // The image's instance id keeps the same star on two cards apart: star 1 on image 57 gives
  // "1-57". A star without an image gets id 0.
  const engine::ui::Image* image = star < Stars.size() ? Stars[star].Get() : nullptr;
  return engine::TweenId(std::to_string(star) + "-" + std::to_string(image ? image->InstanceId() : 0));
}

// The lit look is the star image's first child. A star out of range or without children is
// skipped, so callers need not check the count.
void LevelStars::SetLit(std::size_t star, bool lit) {
  engine::ui::Image* image = star < Stars.size() ? Stars[star].Get() : nullptr;
  if (!image || image->gameObject().children().empty()) return;
  image->gameObject().children().front()->SetActive(lit);
}

// The flash has no end of its own and runs until it is stopped from outside. Alpha is set to 1
// first, so that the fade always swings between full and kFlashAlpha.
void LevelStars::LightStar(std::size_t star) {
  engine::ui::Image* image = star < Stars.size() ? Stars[star].Get() : nullptr;
  if (!image) return;
  image->SetAlpha(1);
  engine::Fade(*image, kFlashAlpha, kFlashDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(engine::TimeStream::Real)
      .SetId(FlashId(star));
}

// Killing the tween leaves the alpha wherever the fade had brought it, so it is put back to full.
void LevelStars::StopStar(std::size_t star) {
  engine::TweenSystem::Of(engine()).Kill(FlashId(star));
  if (engine::ui::Image* image = star < Stars.size() ? Stars[star].Get() : nullptr) image->SetAlpha(1);
}

// Goes by the image instead of FlashId, so other tweens on a star's image are completed as well.
void LevelStars::CompleteAll() {
  auto& tweens = engine::TweenSystem::Of(engine());
  for (auto& s : Stars)
    if (engine::ui::Image* image = s.Get()) tweens.CompleteTweensOf(*image);
}

// ---------------------------------------------------------------- the card

const char* LevelUpButton::SkillTypeName() const {
  // Before SetSkill has made the skill, the type comes from the card's template.
  return battle::SkillTypeName(Skill ? Skill->SkillType() : skill.Type);
}

LevelUpUI* LevelUpButton::Panel() {
  if (!panel_) panel_ = GetComponentInParent<LevelUpUI>();
  return panel_.Get();
}

LevelStars* LevelUpButton::Stars() {
  if (!stars_) stars_ = GetComponentInChildren<LevelStars>(true);
  return stars_.Get();
}

// The search takes in inactive children, because Appear switches the offer off.
LevelRewardOffer* LevelUpButton::RewardOffer() {
  if (!offer_) offer_ = GetComponentInChildren<LevelRewardOffer>(true);
  return offer_.Get();
}

// Gives 0 when the skill is not owned, and also when the panel or its slots cannot be found. The
// cast is there because Panel() stores what it finds.
int LevelUpButton::OwnedLevel() const {
  LevelUpButton* self = const_cast<LevelUpButton*>(this);
  LevelUpUI* panel = self->Panel();
  SlotManager* slots = panel ? panel->slotManager() : nullptr;
  battle::ObtainableSkill* owned = slots ? slots->GetSkill(ID) : nullptr;
  return owned ? owned->Level() : 0;
}

void LevelUpButton::Awake() {
  isRewarded = battle::RemoteValues::PromptRemoteValues().valueOneMoreSkillOn;
}

void LevelUpButton::SetSkill() {
  // A card makes its skill once; later calls keep the one it has.
  if (Skill) return;
  LevelUpUI* panel = Panel();
  SlotManager* slots = panel ? panel->slotManager() : nullptr;
  engine::GameObject* holder = slots ? slots->SkillHolder() : nullptr;
  if (!holder || !skill.Build) {
    engine::log::Warning("level-up card " + std::to_string(ID) + ": no skill holder or template");
    return;
  }
  if (battle::Skill* made = battle::Skill::Instantiate(skill.Build, skill.Name, *holder)) {
    made->SetType(ID);
    Skill = made;
  }
}

void LevelUpButton::OnEnable() {
  AppearingRewardButton::OnEnable();
  // Refuse closes the panel without clearing this flag, so the next showing has to start from the
  // first phase here.
  IsSecondClick = false;
  appearingButtonPanel = &gameObject();
}

void LevelUpButton::OnDisable() {
  AppearingRewardButton::OnDisable();
  if (engine::ui::Button* b = refuseListened_.Get()) b->onClick.RemoveListener(refuseListener_);
  refuseListened_.Reset();
}

// The card shows at once: duration and ease are ignored and onComplete runs before the call
// returns. The offer stays hidden until AppearOffer.
void LevelUpButton::Appear(std::function<void()> onComplete, float, engine::Ease) {
  if (LevelRewardOffer* offer = RewardOffer()) offer->gameObject().SetActive(false);
  SetCanClick(true);
  if (onComplete) onComplete();
}

void LevelUpButton::SetDescription() {
  if (!DescriptionText || descriptionList.empty()) return;
  // The text is that of the next level, and the last one serves all levels beyond the list: with 3
  // texts, level 0 takes index 0 and level 5 takes index 2.
  const int index = std::clamp(OwnedLevel(), 0, static_cast<int>(descriptionList.size()) - 1);
  DescriptionText->SetText(descriptionList[static_cast<std::size_t>(index)]);
}

// Lights one star per owned level and, if asked, flashes the next. With 5 stars and level 2, stars
// 0 and 1 are lit, star 2 flashes, 3 and 4 are dark. At full level nothing flashes.
void LevelUpButton::SetLevelStars(bool isFlashed) {
  if (!shouldSeenStars) return;
  LevelStars* stars = Stars();
  if (!stars) return;
  const std::size_t count = stars->Stars.size();
  LevelUpUI* panel = Panel();
  SlotManager* slots = panel ? panel->slotManager() : nullptr;
  battle::ObtainableSkill* owned = slots ? slots->GetSkill(ID) : nullptr;
  // A skill not owned yet flashes its first star whatever isFlashed says.
  if (!owned) {
    for (std::size_t i = 0; i < count; ++i) stars->SetLit(i, false);
    stars->SetLit(0, true);
    stars->LightStar(0);
    return;
  }
  // Raised to 0 before the cast, since a negative level would turn into a huge unsigned number and
  // light every star.
  const auto level = static_cast<std::size_t>(std::max(0, owned->Level()));
  for (std::size_t i = 0; i < count; ++i) {
    stars->SetLit(i, i < level);
    stars->StopStar(i);
  }
  if (level < count && isFlashed) {
    stars->SetLit(level, true);
    stars->LightStar(level);
  }
}

void LevelUpButton::ClickFunc() {
  LevelUpUI* panel = Panel();
  if (!panel || !panel->CanClick()) return;
  // In the second phase the press is a payment, so the skill must not be applied for free again.
  if (IsSecondClick) {
    CloseUIRw();
    return;
  }
  if (battle::Skill* s = Skill.Get()) s->InitializeSkill();
  const bool passed = RewardChoiceManager::CheckIfRewardAppears(rewardChoiceSo.get());
  // Read after the skill was applied, so a level gained by this press counts and a card that has
  // reached kTopLevel gets no offer.
  const bool atTop = OwnedLevel() >= kTopLevel;
  engine::log::Info(std::string("IsRewarded: ") + (isRewarded ? "True" : "False"));
  if (!atTop && passed && isRewarded) {
    panel->SecondPhase(*this);
    return;
  }
  SetLevelStars(false);
  CloseUI();
  // Counts only the presses that closed without an offer; the second phase returns before this.
  if (rewardChoiceSo) ++rewardChoiceSo->NotAppearedCount;
}

void LevelUpButton::CloseUI() {
  LevelUpUI* panel = Panel();
  if (!panel) return;
  // Locked before the bounce starts, so no other card can be pressed while the panel waits to
  // close.
  panel->SetCanClick(false);
  engine::log::Info(std::string(" Max Out or") + SkillTypeName() + "Don't have reward");
  engine::Ref<LevelUpUI> panelRef(panel);
  engine::Scale(transform(), kBounceScale, kBounceDuration)
      .SetEase(engine::Ease::OutBounce)
      .SetUpdate(engine::TimeStream::Real)
      .OnComplete([panelRef] {
        if (LevelUpUI* p = panelRef.Get())
          framework::PanelManager::ClosePanel(p, [] { ResetSkillBar(); }, LevelUpUI::kCloseDuration,
                                              engine::Ease::OutCubic);
      });
}

void LevelUpButton::AppearOffer(float) {
  LevelRewardOffer* offer = RewardOffer();
  if (!offer) return;
  engine::ui::Button* refuse = offer->NoThanksRewardButton.Get();
  if (refuse) {
    // The offer can appear more than once; without removing the old listener one press would call
    // Refuse twice.
    if (engine::ui::Button* old = refuseListened_.Get()) old->onClick.RemoveListener(refuseListener_);
    refuseListened_ = refuse;
    refuseListener_ = refuse->onClick.AddListener([this] { Refuse(); });
    // The refuse button stays hidden until the fade has finished, and the completion callback
    // below shows it.
    refuse->gameObject().SetActive(false);
  }
  offer->gameObject().SetActive(true);
  engine::Ref<LevelRewardOffer> offerRef(offer);
  engine::Value(gameObject(), 0, 1, kOfferFade,
                [offerRef](float a) {
                  if (LevelRewardOffer* o = offerRef.Get())
                    if (framework::AlphaGroup* g = o->AlphaGroup.Get()) g->SetAlpha(a);
                })
      .SetEase(engine::Ease::InOutSine)
      .SetUpdate(engine::TimeStream::Real)
      .OnComplete([offerRef] {
        if (LevelRewardOffer* o = offerRef.Get())
          if (engine::ui::Button* b = o->NoThanksRewardButton.Get()) b->gameObject().SetActive(true);
      });
}

void LevelUpButton::Refuse() {
  LevelUpUI* panel = Panel();
  // While the panel takes no presses (a paid level is on its way) a refusal would lose it.
  if (!panel || !panel->CanClick()) return;
  // From here a second press on the refuse button returns at the check above, so the refusal is
  // recorded once.
  panel->SetCanClick(false);
  services::AnalyticsManager::CustomEventWithoutLevel(std::string("rewarded-") + SkillTypeName() + "-refused");
  if (battle_ui::RemoteValues::InterShownAfterSkillChoice()) TryShowInter();
  engine::Ref<LevelRewardOffer> offer(RewardOffer());
  framework::PanelManager::ClosePanel(
      panel,
      [offer] {
        // Hidden only once the panel has closed, so the offer does not vanish during the closing
        // animation.
        if (LevelRewardOffer* o = offer.Get()) o->gameObject().SetActive(false);
        ResetSkillBar();
      },
      LevelUpUI::kCloseDuration, engine::Ease::OutCubic);
}

void LevelUpButton::CloseUIRw() {
  LevelUpUI* panel = Panel();
  if (!panel) return;
  // Names the base class on purpose: the card's own ClickFunc would see the second phase and come
  // straight back here.
  ButtonHandler::ClickFunc();
  panel->SetCanClick(false);
  const std::string type = SkillTypeName();
  engine::log::Info("rewarded-" + type + "-claimed");
  // A ticket goes first and settles the payment at once; the video is shown only when none could
  // be used.
  if (framework::TicketManager::TryUsingTicket()) {
    OneMoreLevel();
    if (battle_ui::RemoteValues::InterShownAfterSkillChoice()) TryShowInter();
    services::AnalyticsManager::CustomEventWithoutLevel("ticket-" + type + "-claimed");
    return;
  }
  // The video outlasts this call, so its callbacks must not rely on the card or the panel still
  // being there.
  engine::Ref<LevelUpButton> self(this);
  engine::Ref<LevelUpUI> panelRef(panel);
  RewardedVideo::Show(
      [self] {
        if (LevelUpButton* b = self.Get()) b->OneMoreLevel();
      },
      // Every failure, not ready included: the card stays in its second phase, pressable.
      [panelRef] {
        if (LevelUpUI* p = panelRef.Get()) p->SetCanClick(true);
      },
      "rewarded-" + type + "-claimed", "rewarded-" + type + "-failed");
}

// The paid level is applied in the closing callback, so it arrives only after the panel is gone.
// Callers have already turned CanClick off, which keeps other presses out until then. If the card
// no longer exists, the bar is still emptied.
void LevelUpButton::OneMoreLevel() {
  IsSecondClick = false;
  LevelUpUI* panel = Panel();
  if (!panel) return;
  engine::Ref<LevelUpButton> self(this);
  framework::PanelManager::ClosePanel(
      panel,
      [self] {
        if (LevelUpButton* b = self.Get()) {
          if (battle::Skill* s = b->Skill.Get()) s->InitializeSkill();
          b->SetLevelStars(false);
        }
        ResetSkillBar();
      },
      LevelUpUI::kCloseDuration, engine::Ease::OutCubic);
}

// ---------------------------------------------------------------- family

void GoldButton::Start() {
  LevelUpButton::Start();
  SetDescription();
}

// The list text is set first and stays if no skill has been made; otherwise the amount replaces
// it, so a LevelInfo of "50" reads "+50 COINS".
void GoldButton::SetDescription() {
  LevelUpButton::SetDescription();
  if (DescriptionText && Skill) DescriptionText->SetText("+" + Skill->LevelInfo() + " COINS");
}

// Works as on the gold card, but with the percent sign in front: "20" reads "%20 HEALTH".
void HealthButton::SetDescription() {
  LevelUpButton::SetDescription();
  if (DescriptionText && Skill) DescriptionText->SetText("%" + Skill->LevelInfo() + " HEALTH");
}

}  // namespace battle_ui
