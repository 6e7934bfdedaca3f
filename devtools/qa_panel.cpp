#include "devtools/qa_panel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/time/better_wait_for_seconds.h"
#include "framework/ui/ui_manager.h"

namespace devtools {
namespace {

// Gems go through the menu's gem counter, which saturates the stored sum at the int range.
void AddGems(int amount) {
  framework::UIManager* hub = framework::UIManager::Instance();
  if (framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr) counter->AddMoney(amount, false);
}

}  // namespace

bool QAMoneyButton::PointerHeld() { return engine::ui::Input::Of(engine()).GetPointer(0); }

void QAMoneyButton::OnPointerDown(engine::ui::PointerEventData&) {
  AddGems(kPressAmount);
  hold_.Kill();
  hold_ = StartRoutine(WaitForHold());
}

void QAMoneyButton::OnPointerUp(engine::ui::PointerEventData&) {
  hold_.Kill();
  repeat_.Kill();
}

engine::Routine QAMoneyButton::WaitForHold() {
  float held = 0;
  while (PointerHeld() && held < kHoldSeconds) {
    co_await engine::NextFrame();
    held += engine().time().deltaTime;  // game time
  }
  if (PointerHeld()) {
    repeat_.Kill();
    repeat_ = StartRoutine(Repeat());
  }
}

engine::Routine QAMoneyButton::Repeat() {
  double p = 1;
  while (PointerHeld()) {
    AddGems(static_cast<int>(std::pow(10000.0, p)));
    if (p < 1.5) p += 0.05;
    co_await engine::WaitFor(framework::BetterWaitForSeconds::Wait(kRepeatSeconds));
  }
}

void QATimeScaleButton::Awake() {
  if (!timeScaleButton) timeScaleButton = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  if (!timeScaleLabel) timeScaleLabel = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
  engine::Ref<QATimeScaleButton> self(this);
  if (engine::ui::Button* b = timeScaleButton.Get())
    b->onClick.AddListener([self] {
      if (QATimeScaleButton* t = self.Get()) t->ChangeTimeScale();
    });
  if (engine::ui::Text* t = timeScaleLabel.Get()) t->SetText("Time Scale x1");
}

void QATimeScaleButton::ChangeTimeScale() {
  struct Step {
    float scale;
    const char* label;
  };
  static constexpr Step steps[] = {{1.5f, "Time Scale x1.5"}, {2.f, "Time Scale x2"}, {1.f, "Time Scale x1"}};
  const Step& s = steps[clickCount % 3];
  engine().SetGameTimeScale(s.scale);
  if (engine::ui::Text* t = timeScaleLabel.Get()) t->SetText(s.label);
  ++clickCount;
}

void QAPanel::Awake() {
  money_ = engine::Ref<QAMoneyButton>(GetComponentInChildren<QAMoneyButton>(true));
  timeScale_ = engine::Ref<QATimeScaleButton>(GetComponentInChildren<QATimeScaleButton>(true));
}

void QAButtons::InitQAButtons() {
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("QA panel: the developer tools need the --debug switch");
    return;
  }
  QAPanel* panel = QAPanel::Instance();
  if (!panel) return;
  if (QAMoneyButton* m = panel->MoneyButton()) m->gameObject().SetActive(true);
  if (QATimeScaleButton* t = panel->TimeScaleButton()) t->gameObject().SetActive(true);
}

}  // namespace devtools
