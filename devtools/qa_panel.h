#pragma once
// The QA panel: a money button (press: 10000 gems; hold: ever larger sums every 0.3 s) and a
// time-scale button (x1.5, x2, x1 in turn). Remote configuration shows it when the first
// scene is marked as a QA build, and only while the developer switch is on.
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/core/singleton.h"

namespace devtools {

class QAMoneyButton : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
 public:
  static constexpr int kPressAmount = 10000;
  static constexpr float kHoldSeconds = 0.8f;
  static constexpr float kRepeatSeconds = 0.3f;

  engine::Ref<engine::ui::Button> moneyButton;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  bool Repeating() const { return repeat_.Running(); }

 private:
  engine::Routine WaitForHold();
  engine::Routine Repeat();
  bool PointerHeld();
  engine::RoutineHandle hold_, repeat_;
};

class QATimeScaleButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> timeScaleButton;
  engine::Ref<engine::ui::Text> timeScaleLabel;
  int clickCount = 0;

  void Awake() override;
  void ChangeTimeScale();
};

class QAPanel : public framework::Singleton<QAPanel> {
 public:
  QAMoneyButton* MoneyButton() const { return money_.Get(); }
  QATimeScaleButton* TimeScaleButton() const { return timeScale_.Get(); }
  void Awake() override;

 private:
  engine::Ref<QAMoneyButton> money_;
  engine::Ref<QATimeScaleButton> timeScale_;
};

class QAButtons {
 public:
  // Shows both buttons of the QA panel; nothing with the developer switch off.
  static void InitQAButtons();
};

}  // namespace devtools
