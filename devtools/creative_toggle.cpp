/*
 * Turns a long press on an invisible corner control into a jump to the level list. Pointer
 * listeners set up in Start only flip isDown; Update does the timing and acts once the hold is
 * long enough. AddCreativePanel builds the control under a panel that survives scene loads.
 */
#include "devtools/creative_toggle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "framework/core/developer_switch.h"
#include "framework/flow/game_manager.h"

namespace devtools {

void CreativeToggle::Start() {
  auto* trigger = GetComponent<engine::ui::EventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::ui::EventTrigger>();
  // The listeners belong to the trigger, so they hold a checked reference and do nothing if the
  // toggle is gone.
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
  // Letting go discards the time so far, so two holds of 2 s don't add up to 3.
  if (!isDown) {
    elapsedTime = 0;
    return;
  }
  elapsedTime += engine().time().deltaTime;  // game time
  if (elapsedTime < kHoldSeconds) return;
  // Cleared before the switch is checked, so one hold gives one load or one warning and a further
  // try needs a new press.
  isDown = false;
  elapsedTime = 0;
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("The level list needs the --debug switch");
    return;
  }
  if (framework::GameManager* gm = framework::GameManager::Instance()) gm->LoadLevelSelectScene(false);
}

void CreativePanel::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

// The screen's top-left corner, held 3 s, opens the level list from any scene.
void AddCreativePanel(engine::Scene& scene) {
  engine::GameObject& panel = scene.CreateObject("CreativePanel");
  auto* canvas = panel.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetSortingOrder(1000);
  panel.AddComponent<CreativePanel>();
  engine::GameObject& toggle = engine::ui::build::Rect(panel, "CreativeToggle", {0, 1}, {80, -80}, {160, 160});
  // An alpha of 0 keeps the control's picture invisible.
  engine::ui::build::Picture(toggle, "panel_background", {1, 1, 1, 0});
  toggle.AddComponent<CreativeToggle>();
}

}  // namespace devtools
