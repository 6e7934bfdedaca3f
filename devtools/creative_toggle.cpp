#include "devtools/creative_toggle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_trigger.h"
#include "framework/core/developer_switch.h"
#include "framework/flow/game_manager.h"

namespace devtools {

void CreativeToggle::Start() {
  auto* trigger = GetComponent<engine::ui::EventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::ui::EventTrigger>();
  engine::Ref<CreativeToggle> self(this);
  engine::ui::EventTrigger::Entry down, up;
  down.eventID = engine::ui::EventTriggerType::PointerDown;
  down.callback.AddListener([self](const engine::ui::PointerEventData&) {
    engine::log::Info("Down");
    if (CreativeToggle* t = self.Get()) t->isDown = true;
  });
  up.eventID = engine::ui::EventTriggerType::PointerUp;
  up.callback.AddListener([self](const engine::ui::PointerEventData&) {
    engine::log::Info("Up");
    if (CreativeToggle* t = self.Get()) t->isDown = false;
  });
  trigger->triggers.push_back(std::move(down));
  trigger->triggers.push_back(std::move(up));
}

void CreativeToggle::Update() {
  if (!isDown) {
    elapsedTime = 0;
    return;
  }
  elapsedTime += engine().time().deltaTime;  // game time
  if (elapsedTime < kHoldSeconds) return;
  isDown = false;
  elapsedTime = 0;
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("The level list needs the --debug switch");
    return;
  }
  if (framework::GameManager* gm = framework::GameManager::Instance()) gm->LoadLevelSelectScene(false);
}

void CreativePanel::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

}  // namespace devtools
