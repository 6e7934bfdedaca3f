/*
 * Grants gems and changes the game's speed from two on-screen buttons, and decides whether a run
 * counts as a QA build. BuildQAPanel creates the buttons hidden, QAPanel's Awake finds them, and
 * ShowQAPanel later keeps the panel across loads and has InitQAButtons reveal them. A press on the
 * money button grants once and starts a wait; a long enough hold hands over to a second routine
 * that grants growing sums. Building and showing both check the developer switch, so the panel
 * must have been built before showing it has an effect.
 */
#include "devtools/qa_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/config.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/time/better_wait_for_seconds.h"
#include "framework/ui/ui_manager.h"

namespace devtools {
namespace {

// Gems go through the menu's gem counter, which saturates the stored sum at the int range.
void AddGems(int amount) {
  // With no UI manager or no gem counter the grant is dropped silently.
  framework::UIManager* hub = framework::UIManager::Instance();
  if (framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr) counter->AddMoney(amount, false);
}

}  // namespace

// Asks about pointer 0 as a whole, not about this button, so sliding off the button does not by
// itself end a hold.
bool QAMoneyButton::PointerHeld() { return engine::ui::Input::Of(engine()).GetPointer(0); }

void QAMoneyButton::OnPointerDown(engine::ui::PointerEventData&) {
  AddGems(kPressAmount);
  // Ends a wait left from an earlier press, so quick taps cannot leave two waits that each start a
  // repeat.
  hold_.Kill();
  hold_ = StartRoutine(WaitForHold());
}

void QAMoneyButton::OnPointerUp(engine::ui::PointerEventData&) {
  // The repeat is a routine of its own: killing only the wait would leave it granting until its
  // next look at the pointer.
  hold_.Kill();
  repeat_.Kill();
}

// Polls each frame and ends without granting if the pointer is let go early, even when no
// OnPointerUp arrives.
engine::Routine QAMoneyButton::WaitForHold() {
  float held = 0;
  while (PointerHeld() && held < kHoldSeconds) {
    co_await engine::NextFrame();
    held += engine().time().deltaTime;  // game time
  }
  // The loop also ends on release, so the pointer is checked again to tell a full hold from a tap.
  if (PointerHeld()) {
    repeat_.Kill();
    repeat_ = StartRoutine(Repeat());
  }
}

// Each grant is 10000 to the power p: 10000 at p = 1, 15848 at 1.05, 25118 at 1.1. Growth stops
// once p reaches 1.5, at about a million a grant, which keeps the cast well inside the int range.
engine::Routine QAMoneyButton::Repeat() {
  double p = 1;
  while (PointerHeld()) {
    AddGems(static_cast<int>(std::pow(10000.0, p)));
    if (p < 1.5) p += 0.05;
    co_await engine::WaitFor(framework::BetterWaitForSeconds::Wait(kRepeatSeconds));
  }
}

void QATimeScaleButton::Awake() {
  // References that are already set are kept; otherwise the button is looked up on this object and
  // the label among its children, inactive ones included.
  if (!timeScaleButton) timeScaleButton = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  if (!timeScaleLabel) timeScaleLabel = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
  // The listener holds a reference instead of a bare this, and does nothing when that reference
  // comes back null.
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
  // Starts at x1.5 because the label already reads x1 before the first click. Click counts 0, 1,
  // 2, 3 give x1.5, x2, x1, x1.5.
  static constexpr Step steps[] = {{1.5f, "Time Scale x1.5"}, {2.f, "Time Scale x2"}, {1.f, "Time Scale x1"}};
  const Step& s = steps[clickCount % 3];
  engine().SetGameTimeScale(s.scale);
  if (engine::ui::Text* t = timeScaleLabel.Get()) t->SetText(s.label);
  ++clickCount;
}

void QAPanel::Awake() {
  // The search must include inactive children, since both buttons are hidden until InitQAButtons
  // runs.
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

// An unset value is quietly not a QA build. Case is ignored but spaces are not trimmed: "ON"
// counts, while "on " is logged and counts as not.
bool IsQABuild(const engine::Engine& engine) {
  std::optional<std::string> v = engine.config().Get(kQABuildSetting);
  if (!v) return false;
  std::string s = *v;
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (s == "on" || s == "1" || s == "true" || s == "yes") return true;
  if (s != "off" && s != "0" && s != "false" && s != "no")
    engine::log::Warning(std::string("QA panel: ") + kQABuildSetting + " must be on or off; not a QA build");
  return false;
}

QAPanel* BuildQAPanel(engine::Scene& scene) {
  if (!framework::DeveloperSwitch::On()) return nullptr;
  namespace build = engine::ui::build;
  engine::GameObject& root = scene.CreateObject(kQAPanelName);
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetSortingOrder(1002);  // over the debug console's button
  // At the right edge, under the menu's top bar.
  engine::ui::Button& money =
      build::TextButton(root, kQAMoneyButtonName, "button_menu", "+ 10K", {1, 1}, {-130, -420}, {220, 80});
  money.gameObject().AddComponent<QAMoneyButton>()->moneyButton = engine::Ref<engine::ui::Button>(&money);
  // The caption is left empty because QATimeScaleButton writes its own in Awake.
  engine::ui::Button& time =
      build::TextButton(root, kQATimeScaleButtonName, "button_menu", "", {1, 1}, {-130, -520}, {220, 80});
  auto* timeScale = time.gameObject().AddComponent<QATimeScaleButton>();
  timeScale->timeScaleButton = engine::Ref<engine::ui::Button>(&time);
  for (engine::ui::Button* b : {&money, &time})
    if (auto* t = b->gameObject().GetComponentInChildren<engine::ui::Text>(true)) t->SetFontSize(30);
  money.gameObject().SetActive(false);
  time.gameObject().SetActive(false);
  // Added last, so that both buttons exist when the panel's Awake searches the children for them.
  return root.AddComponent<QAPanel>();
}

void ShowQAPanel() {
  // Checked here as well as in InitQAButtons, so the panel is not kept across loads with the
  // switch off and the warning appears once.
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("QA panel: the developer tools need the --debug switch");
    return;
  }
  if (QAPanel* panel = QAPanel::Instance()) panel->engine().DontDestroyOnLoad(&panel->gameObject());
  QAButtons::InitQAButtons();
}

}  // namespace devtools
