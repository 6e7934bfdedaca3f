#pragma once
// Follows the carousel's selection while enabled (at once, then every 0.1 s of game time):
// shares the selected card, lights the start button on unlocked cards, switches between the
// start and challenge looks, hides the start button on the closing card and the arrows at
// the ends.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "framework/core/value_so.h"
#include "menu/map/map_card_so.h"

namespace menu {

class StartMap;

class MapSwitch : public engine::Component {
 public:
  static constexpr float kWatchEvery = 0.1f;  // game seconds

  engine::Ref<engine::ui::ScrollSnap> scrollSnap;
  std::shared_ptr<MapCardManagerSO> mapCardManagerSo;
  engine::Ref<engine::ui::Button> startButton;
  engine::Ref<engine::ui::Text> startButtonLabel;
  engine::Ref<engine::ui::Text> startButtonChallengeLabel;
  engine::Ref<engine::ui::Image> skullImage;
  engine::Ref<engine::ui::Button> leftButton;
  engine::Ref<engine::ui::Button> rightButton;
  std::shared_ptr<framework::IntSO> currentMapIndex;
  // The start button's own gate (its first second, a level already starting): the watcher
  // lights the button only when that allows it too.
  engine::Ref<StartMap> startMap;

  void Awake() override;  // the arrows turn the carousel's pages
  void OnEnable() override;
  void OnDisable() override;
  // One look at the selection.
  void Apply();

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

}  // namespace menu
