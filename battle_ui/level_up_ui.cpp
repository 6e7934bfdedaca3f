/*
 * Draws the cards of a level-up offer and carries them through appearance, second phase and close.
 * Enabling the panel makes the draw, which fills LevelUpButtons, the list that the later steps
 * walk. Appear then starts a routine that brings the cards in one by one and allows presses only
 * at its end. SecondPhase clears away the other cards and centres the chosen one, and Disappear
 * shrinks what is left before the base panel closes. Presses are shut during each of these
 * transitions.
 */
#include "battle_ui/level_up_ui.h"

#include "battle/skills/consumable_skill.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/skills/skill.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/marble_bag.h"

namespace battle_ui {

SlotManager* LevelUpUI::slotManager() {
  // The lookup is kept once it succeeds. If a link of the chain is missing, the result is null and
  // the next call tries again.
  if (!slotManager_)
    if (InGameUIManager* manager = InGameUIManager::Instance())
      if (InGameUI* screen = manager->InGameUI())
        if (battle_ui::SlotUI* slots = screen->SlotUI()) slotManager_ = slots->SlotManager;
  return slotManager_.Get();
}

void LevelUpUI::SetSkills() {
  for (auto& c : AllLevelUpButtons)
    if (LevelUpButton* card = c.Get()) card->SetSkill();
}

void LevelUpUI::Start() {
  // The header's resting place is read only once, because after an opening it stands at endPos and
  // a later reading would take that as the start.
  if (!startTaken_ && header) startPos = header->transform().localPosition();
  startTaken_ = true;
}

void LevelUpUI::OnEnable() {
  // Enabling may come before Start, and Appear needs startPos. The flag makes the later Start
  // harmless.
  if (!startTaken_) Start();
  SetActiveButtons();
  GamePanel::OnEnable();
}

void LevelUpUI::SetActiveButtons() {
  SetSkills();  // a card the level's loading missed makes its skill now
  for (auto& c : AllLevelUpButtons)
    if (LevelUpButton* card = c.Get()) card->gameObject().SetActive(false);
  LevelUpButtons.clear();

  SlotManager* slots = slotManager();
  const int maxSlot = slots ? slots->MaxSlot : 3;
  // Without a slot manager a slot counts as free, and up to three cards are drawn from all of
  // them.
  const bool freeSlot = !slots || static_cast<int>(slots->ObtainedSkills.size()) < maxSlot;
  // The -1 keeps an unowned skill apart from an owned one at level 0. With all slots taken, the
  // first is left out and the second may still be drawn.
  auto levelOf = [slots](LevelUpButton& card) {
    battle::ObtainableSkill* owned = slots ? slots->GetSkill(card.ID) : nullptr;
    return owned ? owned->Level() : -1;  // -1: not owned
  };
  std::vector<LevelUpButton*> candidates;
  if (freeSlot) {
    for (auto& c : AllLevelUpButtons) {
      LevelUpButton* card = c.Get();
      if (!card) continue;
      if (levelOf(*card) >= LevelUpButton::kTopLevel) {
        engine::log::Info(std::to_string(card->ID) + "removed!");
        continue;
      }
      candidates.push_back(card);
    }
  } else {
    for (auto& c : AllLevelUpButtons)
      if (LevelUpButton* card = c.Get()) {
        const int level = levelOf(*card);
        if (level >= 0 && level < LevelUpButton::kTopLevel) candidates.push_back(card);
      }
    // Consumables are recognised by the type of the card's skill object, so this relies on
    // SetSkills having run at the top of the draw.
    for (auto& c : AllLevelUpButtons)
      if (LevelUpButton* card = c.Get())
        if (dynamic_cast<battle::ConsumableSkill*>(card->Skill.Get())) candidates.push_back(card);
  }
  framework::MarbleBag<LevelUpButton*> bag(candidates);
  for (int i = 0; i < maxSlot; ++i) {
    std::optional<LevelUpButton*> picked = bag.PickRandom();
    // Fewer candidates than slots simply give fewer cards: two candidates for three slots show
    // two.
    if (!picked) break;
    LevelUpButtons.emplace_back(*picked);
    (*picked)->gameObject().SetActive(true);
  }
  // The drawn cards side by side, centred.
  const float first = -0.5f * cardSpacing * static_cast<float>(LevelUpButtons.size() - 1);
  for (std::size_t i = 0; i < LevelUpButtons.size(); ++i)
    if (LevelUpButton* card = LevelUpButtons[i].Get())
      if (auto* rect = card->GetComponent<engine::ui::RectTransform>()) {
        // With a spacing of 340, three cards stand at -340, 0 and 340, and two at -170 and 170.
        if (cardSpacing > 0) rect->SetAnchoredPosition({first + cardSpacing * static_cast<float>(i), 0});
        // Recorded after the placing, so that closing can bring back a card which the second phase
        // moved to the centre.
        card->StartPosition = rect->anchoredPosition();
      }
}

void LevelUpUI::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // An earlier opening may have left the title at endPos and faded out, so both are reset first.
  if (header) header->transform().SetLocalPosition(startPos);
  if (framework::AlphaGroup* title = headerAlphaGroup.Get()) title->SetAlpha(1);
  engine::Ref<LevelUpUI> self(this);
  GamePanel::Appear(
      [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        LevelUpUI* panel = self.Get();
        if (!panel) return;
        // A routine left from an earlier opening must not go on beside the new one, since it would
        // allow presses too early.
        panel->StopRoutine(panel->appearCor_);
        panel->SetCanClick(false);
        panel->appearCor_ = panel->StartRoutine(panel->AppearRoutine());
      },
      duration, ease);
  for (auto& c : LevelUpButtons)
    if (LevelUpButton* card = c.Get()) card->transform().SetLocalScale({0, 0, 0});
}

engine::Routine LevelUpUI::AppearRoutine() {
  if (header)
    engine::LocalMove(header->transform(), endPos, kTitleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TimeStream::Real)
        .SetLink(gameObject());
  for (auto& c : LevelUpButtons)
    if (LevelUpButton* card = c.Get()) {
      card->SetLevelStars(true);
      card->SetDescription();
    }
  // With the default durations the cards start at 0.7, 0.85 and 1.0 s, each overlapping the one
  // before by half, and presses are allowed at 1.45 s.
  co_await engine::WaitSeconds(kCardsDelay, engine::TimeStream::Real);
  for (auto& c : LevelUpButtons) {
    LevelUpButton* card = c.Get();
    if (!card) continue;
    card->gameObject().SetActive(true);
    engine::Scale(card->transform(), 1.f, appearDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TimeStream::Real)
        .SetLink(card->gameObject());
    card->Appear(nullptr, appearDuration, engine::Ease::OutBack);
    co_await engine::WaitSeconds(appearDuration * 0.5f, engine::TimeStream::Real);
  }
  co_await engine::WaitSeconds(appearDuration, engine::TimeStream::Real);
  SetCanClick(true);
}

void LevelUpUI::SecondPhase(LevelUpButton& chosen) {
  SetCanClick(false);
  auto& tweens = engine::TweenSystem::Of(engine());
  for (auto& c : LevelUpButtons) {
    LevelUpButton* card = c.Get();
    if (!card || card == &chosen) continue;
    // A scale tween still running on the card would work against the shrink.
    tweens.KillTweensOf(card->transform());
    engine::Scale(card->transform(), 0.f, disappearDuration)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TimeStream::Real)
        .SetLink(card->gameObject());
  }
  // The pick has changed the skill's level, so stars and text are set again for the next one.
  chosen.SetLevelStars(true);
  chosen.SetDescription();
  if (framework::AlphaGroup* title = headerAlphaGroup.Get()) {
    title->SetAlpha(1);
    engine::Ref<framework::AlphaGroup> titleRef(title);
    engine::Value(gameObject(), 1, 0, disappearDuration,
                  [titleRef](float a) {
                    if (framework::AlphaGroup* t = titleRef.Get()) t->SetAlpha(a);
                  })
        .SetUpdate(engine::TimeStream::Real);
  }
  chosen.AppearOffer(disappearDuration);
  engine::Ref<LevelUpUI> self(this);
  engine::Ref<LevelUpButton> card(&chosen);
  // The target is the middle of the screen in world position, not an anchored one: a 1080 by 1920
  // screen gives (540, 960). Depth is kept.
  const engine::Vector3 centre{static_cast<float>(engine().screenWidth) / 2, static_cast<float>(engine().screenHeight) / 2,
                               chosen.transform().position().z};
  engine::Move(chosen.transform(), centre, disappearDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(chosen.gameObject())
      .OnComplete([self, card] {
        // Presses return together with the second-click mark, so the next press on this card
        // counts as the paid one.
        if (LevelUpUI* p = self.Get()) p->SetCanClick(true);
        if (LevelUpButton* b = card.Get()) b->IsSecondClick = true;
      });
}

// Only resets the experience bar. Hiding the panel is the work of Disappear.
void LevelUpUI::CloseUI() {
  if (InGameUIManager* manager = InGameUIManager::Instance())
    if (InGameUI* screen = manager->InGameUI())
      if (battle_ui::SkillBar* bar = screen->SkillBar()) bar->Reset();
}

void LevelUpUI::ObtainSkill(battle::Skill& skill) { skill.InitializeSkill(); }

void LevelUpUI::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  StopRoutine(disappearCor_);
  // An offer that is not on screen (a request still waiting when the level ends) has nothing
  // to animate, and a hidden object runs no routine: it is put away at once.
  if (!gameObject().activeInHierarchy()) {
    SetCanClick(false);
    GamePanel::Disappear(std::move(onComplete), duration, ease);
    return;
  }
  disappearCor_ = StartRoutine(DisappearRoutine(std::move(onComplete), duration, ease));
}

engine::Routine LevelUpUI::DisappearRoutine(std::function<void()> onComplete, float duration, engine::Ease ease) {
  SetCanClick(false);
  // If the appearance routine went on, it would allow presses again in the middle of the close.
  StopRoutine(appearCor_);
  auto& tweens = engine::TweenSystem::Of(engine());
  for (auto& c : LevelUpButtons)
    if (LevelUpButton* card = c.Get()) {
      tweens.KillTweensOf(card->transform());
      engine::Scale(card->transform(), 0.01f, disappearDuration)
          .SetUpdate(engine::TimeStream::Real)
          .SetLink(card->gameObject());
    }
  co_await engine::WaitSeconds(disappearDuration, engine::TimeStream::Real);
  // Cards go back to their places only once shrunk, so the chosen one is not seen jumping from the
  // centre.
  for (auto& c : LevelUpButtons)
    if (LevelUpButton* card = c.Get())
      if (auto* rect = card->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(card->StartPosition);
  if (InGameUIManager* manager = InGameUIManager::Instance())
    if (InGameUI* screen = manager->InGameUI())
      if (battle_ui::SkillBar* bar = screen->SkillBar())
        if (bar->FillBarCover) bar->FillBarCover->gameObject().SetActive(false);
  // The callback holds its own copy, because a new draw clears LevelUpButtons and these cards must
  // still get their full scale back.
  std::vector<engine::Ref<LevelUpButton>> shown = LevelUpButtons;
  GamePanel::Disappear(
      [onComplete = std::move(onComplete), shown] {
        if (onComplete) onComplete();
        for (auto& c : shown)
          if (LevelUpButton* card = c.Get()) card->transform().SetLocalScale({1, 1, 1});
      },
      duration, ease);
}

}  // namespace battle_ui
