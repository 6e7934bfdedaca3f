#pragma once
// The level list (the developer switch's level-select scene): one numbered button per level,
// shown completed, current or locked from the stored reached level. A press stores the level
// as the current one and loads it; the first press is final until the scene changes.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace devtools {

enum class LevelUIStage { Success = 0, CurrentLevel = 1, Locked = 2 };

class LevelUIController;

class LevelUI : public engine::Component {
 public:
  int levelID = 0;  // 1-based
  engine::Ref<LevelUIController> controller;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::GameObject> successPanel, currentLevelPanel, lockedPanel;  // under "StatusHolder"
  engine::Ref<engine::ui::Button> button;

  void Awake() override;
  // A stage outside the enumeration is logged as an out-of-range "stage" and shows no panel.
  void Setup(int levelID, LevelUIController* controller, LevelUIStage stage);
};

class LevelUIController : public engine::Component {
 public:
  engine::Prefab levelButton;  // the pattern of every button (a LevelUI object)
  bool UnlockAll = false;      // every level shown as completed
  engine::Ref<engine::GameObject> content;  // where the buttons go
  bool isLoadingScene = false;
  // How many buttons; 0 takes twice the game scenes of the selected scene-load settings.
  int levelCount = 0;
  // The list's layout: buttons in rows of `columns`, one `cell` apart, from the content's top left.
  int columns = 4;
  engine::Vector2 cell{240, 240};
  // Loads the level just stored as current; by default GameManager.LoadCurrentLevelScene.
  std::function<void(int levelNo)> loadLevel;

  void Start() override;
  void OnLevelUIClicked(int buttonId);
  static LevelUIStage StageOf(int levelNo, int reachedLevel, bool unlockAll);
};

}  // namespace devtools
