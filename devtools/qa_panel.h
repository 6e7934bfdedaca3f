#pragma once
// The QA panel: a money button (press: 10000 gems; hold: ever larger sums every 0.3 s) and a
// time-scale button (x1.5, x2, x1 in turn). With the developer switch the first scene builds
// it with both buttons hidden; when the remote configuration is installed on a QA build
// (the setting CAMP_PATROL_QA_BUILD), the panel is kept across scene loads and shows them.
#include "engine/core/object.h"
#include "engine/core/scene.h"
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

// The deployment setting that marks a QA build: on, 1, true or yes (off, 0, false, no: not).
inline constexpr const char* kQABuildSetting = "CAMP_PATROL_QA_BUILD";
inline constexpr const char* kQAPanelName = "QAPanel";
inline constexpr const char* kQAMoneyButtonName = "QAMoneyButton";
inline constexpr const char* kQATimeScaleButtonName = "QATimeScaleButton";

// Whether this run is a QA build; a value that is neither is logged and counts as not.
bool IsQABuild(const engine::Engine& engine);
// The panel on its own canvas, its two buttons hidden; null with the developer switch off.
QAPanel* BuildQAPanel(engine::Scene& scene);
// A QA build's remote configuration arrived: the panel stays across scene loads and its
// buttons show.
void ShowQAPanel();

}  // namespace devtools
