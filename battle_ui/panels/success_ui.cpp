/*
 * Records the won level as soon as the panel appears, then shows the kills and waits for a gem
 * button. The press disables the buttons, hides the banner and makes the panel disappear; the
 * chests, or the menu without them, follow only when that has finished.
 */
#include "battle_ui/panels/success_ui.h"

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/save_group.h"
#include "shared_ui/chests/chest_reward_panel.h"

namespace battle_ui {

void SuccessUI::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  {
    // The won level's counters are one record: a kill leaves all of them raised or none.
    framework::SaveGroup won;
    // Comes before the increase, while the current level is still the one just won.
    framework::LevelManager::InitLevelComplete();
    framework::CurrentLevelSaver::IncreaseCurrentLevel();
  }
  ShowKills();
  ListenToButtons(kClaimTag, kFailTag, [this] { OpenChestUI(); });
  GamePanel::Appear(std::move(onComplete), duration, ease);
}

void SuccessUI::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // Stops at the start of the hide, so presses during the animation are not heard.
  StopListening();
  GamePanel::Disappear(std::move(onComplete), duration, ease);
}

void SuccessUI::OpenChestUI() {
  engine::log::Info("click");
  if (IsClicked && !CanClick()) return;
  IsClicked = true;
  DisableButtons();
  if (ILevelScreenServices* services = ILevelScreenServices::Connected()) services->SetBannerShown(false);
  InGameUI* screen = nullptr;
  if (InGameUIManager* manager = InGameUIManager::Instance()) screen = manager->InGameUI();
  // The callback runs after the animation, when the screen may be gone, hence a reference that is
  // checked there.
  engine::Ref<InGameUI> screenRef(screen);
  Disappear(
      [screenRef] {
        InGameUI* s = screenRef.Get();
        if (!s) return;
        if (shared_ui::ChestRewardPanel* chests = s->ChestRewardPanel()) {
          chests->gameObject().SetActive(true);
        } else {
          // No chest screen in this level: the chests' own exit is the way on.
          s->GoToMainMenu();
        }
      },
      kHideDuration, engine::Ease::OutCubic);
}

}  // namespace battle_ui
