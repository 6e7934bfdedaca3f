#pragma once
// The map's start button: builds the level order (remote "level_order", one 1-based level
// number per card but the last) and starts the selected card's level.
//
// The button is not clickable for its first second, and from the first accepted press on
// (the scene loads asynchronously, and a second press would start the level twice).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/value_so.h"
#include "menu/map/map_card_so.h"

namespace menu {

class StartMap : public engine::Component {
 public:
  static constexpr float kStartButtonWait = 1.f;  // game seconds

  std::shared_ptr<MapCardManagerSO> mapCardManagerSo;
  std::shared_ptr<framework::IntSO> currentIndex;
  engine::Ref<engine::ui::Image> startButtonImage;
  std::string disabledButtonImage = "button_start_disabled";
  std::string enabledButtonImage = "button_start";
  engine::Ref<engine::ui::Button> button;

  std::vector<int> remoteConfigLevelList;
  bool waitedForStartButton = false;
  int challengeLevelIndex = 0;

  // The order from a source text for n cards: exactly n-1 entries in 1..n-1. No text
  // (nullopt) gives 1..n-1; digit runs are read in order, a run that is no 32-bit number or
  // is out of range counts as 1, missing entries are 1 and extra ones are dropped.
  static std::vector<int> ParseLevelOrder(const std::optional<std::string>& text, int n);
  // "B_LevelScene_{order - 1}".
  static std::string LevelSceneFor(int orderEntry);

  void ExtractLevels();
  void StartScene();
  // Whether a press would be taken now: the first wait is over and no level is starting.
  bool StartButtonReady() const { return ready_ && !starting_; }
  bool Starting() const { return starting_; }

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine StartButtonWait();
  void SetButton(bool clickable);

  bool ready_ = false;
  bool starting_ = false;
};

}  // namespace menu
