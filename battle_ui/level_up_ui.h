#pragma once
// The level-up offer: each time the experience bar fills it draws up to three skill cards under
// the slot rules, shows them one after another, and grants the picked card's skill. When the
// reward rule allows it, a second phase offers one more level of the chosen skill. Every way
// of closing it empties the experience bar. It runs while game time is stopped, so every tween
// and wait here is on real time.
#include <vector>

#include "battle/level_screen_hooks.h"
#include "battle_ui/level_screen_links.h"
#include "battle_ui/level_up_button.h"
#include "engine/time/routine.h"
#include "shared_ui/game_panel.h"

namespace battle_ui {

class SlotManager;

class LevelUpUI : public shared_ui::GamePanel, public ILevelUpPanel, public battle::ILevelUpSkills {
 public:
  static constexpr float kTitleDuration = 0.7f;
  static constexpr float kCardsDelay = 0.7f;
  static constexpr float kCloseDuration = 0.5f;

  // ---- scene fields
  engine::Ref<engine::GameObject> header;
  engine::Ref<framework::AlphaGroup> headerAlphaGroup;
  std::vector<engine::Ref<LevelUpButton>> AllLevelUpButtons;
  float appearDuration = 0.3f;
  float disappearDuration = 0.3f;
  engine::Vector3 endPos{};
  engine::Vector3 startPos{};
  float cardSpacing = 340;  // drawn cards stand this far apart (0: where the scene put them)

  std::vector<engine::Ref<LevelUpButton>> LevelUpButtons;  // drawn for this opening

  framework::IPanel& Panel() override { return *this; }
  battle_ui::SlotManager* slotManager();

  // The draw: with a free slot every card but those of skills at their top; with all slots
  // taken, the cards of owned skills below their top and the consumable cards. Up to MaxSlot
  // cards without repeat.
  void SetActiveButtons();
  void SecondPhase(LevelUpButton& card);
  void CloseUI();
  void ObtainSkill(battle::Skill& skill);
  // Every card makes its skill (the spawner asks for this when the level loads).
  void SetSkills();
  void PickLevelUpSkills() override { SetSkills(); }

  void Start() override;
  void OnEnable() override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;

 private:
  engine::Routine AppearRoutine();
  engine::Routine DisappearRoutine(std::function<void()> onComplete, float duration, engine::Ease ease);
  engine::RoutineHandle appearCor_, disappearCor_;
  engine::Ref<battle_ui::SlotManager> slotManager_;
  bool startTaken_ = false;
};

}  // namespace battle_ui
