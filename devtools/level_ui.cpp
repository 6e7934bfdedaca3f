/*
 * Fills the level list and handles its presses. The controller's Start makes one button per level,
 * places it in a grid and gives it the stage found from the saved reached level. Each LevelUI
 * finds its own parts in Awake, shows its stage in Setup and passes presses back to the controller
 * with its number. The controller stores that number, starts the load and then ignores further
 * presses.
 */
#include "devtools/level_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/game_settings.h"
#include "framework/saving/player_pref_keys.h"

namespace devtools {

void LevelUI::Awake() {
  levelText = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
  button = engine::Ref<engine::ui::Button>(GetComponentInChildren<engine::ui::Button>(true));
  successPanel = engine::Ref<engine::GameObject>(gameObject().Find("StatusHolder/SuccessPanel"));
  currentLevelPanel = engine::Ref<engine::GameObject>(gameObject().Find("StatusHolder/CurrentLevelPanel"));
  lockedPanel = engine::Ref<engine::GameObject>(gameObject().Find("StatusHolder/LockedPanel"));
  if (engine::ui::Button* b = button.Get()) {
    // The listener holds Refs to the button's component and its controller, so a press after
    // either has gone does nothing.
    engine::Ref<LevelUI> self(this);
    b->onClick.AddListener([self] {
      if (LevelUI* ui = self.Get())
        if (LevelUIController* c = ui->controller.Get()) c->OnLevelUIClicked(ui->levelID);
    });
  }
}

// Awake must have run before this, as it fills the Refs used here; parts that were not found are
// skipped.
void LevelUI::Setup(int id, LevelUIController* c, LevelUIStage stage) {
  levelID = id;
  controller = engine::Ref<LevelUIController>(c);
  // All panels are cleared first, so a repeated Setup with another stage does not leave two
  // showing.
  for (auto* panel : {successPanel.Get(), currentLevelPanel.Get(), lockedPanel.Get()})
    if (panel) panel->SetActive(false);
  if (engine::ui::Text* t = levelText.Get()) t->SetText(std::to_string(id));
  auto show = [this](engine::GameObject* panel, bool clickable) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(clickable);
    if (panel) panel->SetActive(true);
  };
  switch (stage) {
    case LevelUIStage::Success: show(successPanel.Get(), true); break;
    case LevelUIStage::CurrentLevel: show(currentLevelPanel.Get(), true); break;
    case LevelUIStage::Locked: show(lockedPanel.Get(), false); break;
    default:
      // A value outside the enum leaves the panels hidden and the button's interactable state as
      // it was.
      engine::log::Error("LevelUI: argument out of range: stage " + std::to_string(static_cast<int>(stage)));
  }
}

// Levels below the reached one are done, the reached one is next and those above are locked: with
// 4 reached, 3, 4 and 5 give the three stages in turn. Unlocking wins over the comparison, so the
// reached level then shows as done too.
LevelUIStage LevelUIController::StageOf(int n, int reached, bool unlockAll) {
  if (unlockAll || n < reached) return LevelUIStage::Success;
  return n == reached ? LevelUIStage::CurrentLevel : LevelUIStage::Locked;
}

void LevelUIController::Start() {
  if (!levelButton || !content) {
    engine::log::Error("LevelUIController: no button pattern or content; the list is empty");
    return;
  }
  int count = levelCount;
  if (count <= 0) {
    auto settings = framework::GameSettings::SelectedSceneLoadSettings();
    // Without a set count the list has two levels for each scene in the settings, so 10 scenes
    // give 20 buttons; without settings it stays empty.
    count = settings ? 2 * static_cast<int>(settings->gameSceneList.size()) : 0;
  }
  const int reached = framework::PlayerPrefKeys::ReachedLevel();
  for (int n = 1; n <= count; ++n) {
    engine::GameObject& copy = engine().Instantiate(levelButton, content.Get(), "Level_" + std::to_string(n));
    copy.SetActive(true);
    if (auto* r = copy.GetComponent<engine::ui::RectTransform>()) {
      // Counts from zero, filling rows from left to right. With 5 columns level 7 has i = 6, so
      // column 1 and row 1, and its centre lies 1.5 cells right of and 1.5 cells below the top
      // left corner. A column count of zero or less becomes 1, which keeps the division valid.
      const int i = n - 1, cols = columns > 0 ? columns : 1;
      r->SetAnchorMin({0, 1});
      r->SetAnchorMax({0, 1});
      r->SetAnchoredPosition({cell.x * (0.5f + static_cast<float>(i % cols)), -cell.y * (0.5f + static_cast<float>(i / cols))});
    }
    if (LevelUI* ui = copy.GetComponent<LevelUI>()) ui->Setup(n, this, StageOf(n, reached, UnlockAll));
  }
}

void LevelUIController::OnLevelUIClicked(int buttonId) {
  if (isLoadingScene) return;
  // Stored before loading, because the GameManager route below is not passed the level number.
  framework::PlayerPrefKeys::SetCurrentLevel(buttonId);
  if (loadLevel) {
    loadLevel(buttonId);
  } else if (framework::GameManager* gm = framework::GameManager::Instance()) {
    gm->LoadCurrentLevelScene(false);
  } else {
    engine::log::Error("LevelUIController: no GameManager; level " + std::to_string(buttonId) + " not loaded");
  }
  // Nothing here clears the flag, so a controller accepts a single press in its lifetime.
  isLoadingScene = true;
}

}  // namespace devtools
