/*
 * Draws the engine's debug console as a scrolling list and turns presses into calls on its
 * options. The registry owns the open flag and the options: buttons change only the registry, and
 * Update brings the panel in line with it on each frame. While the console is open, Update
 * compares a text signature of the options with the one the rows were built for, calls Rebuild on
 * a difference, then RefreshValues to fill in the shown values. Rows keep an option's category and
 * name, never a pointer, and look the option up at the moment of use.
 */
#include "devtools/debug_console_screen.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/debug_console.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"

namespace devtools {
namespace {

using engine::GameObject;
using engine::platform::DebugConsole;
using engine::platform::DebugOption;
using engine::platform::DebugOptionKind;
namespace build = engine::ui::build;

// Shared by the scroll view, its content, the headers and the rows, so they line up.
constexpr float kWidth = 1000;
constexpr float kHeaderHeight = 80;

// Joins the fields that decide which rows exist and what they say. The separators keep
// neighbouring fields apart: without them "AB" + "C" and "A" + "BC" would read the same. Values
// and callbacks are left out, so a changing number does not cause a rebuild.
std::string Signature(const DebugConsole& c) {
  std::string s;
  for (const DebugOption& o : c.options())
    s += o.category + '\x1f' + o.name + '\x1f' + o.displayName + '\x1f' + std::to_string(static_cast<int>(o.kind)) + '\x1e';
  return s;
}

std::string Format(float v) {
  // snprintf stops at the buffer's end, so a huge value is cut to 31 characters instead of
  // overrunning it.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The option is looked up again at each press: the registry may have changed since the rows
// were built, and a stale row must do nothing rather than act on another option.
const DebugOption* Lookup(const std::string& category, const std::string& name) {
  return DebugConsole::Of(engine::Engine::Current()).Find(category, name);
}

// The value labels of the rows, read again every frame while the console is open.
struct ValueLabel : engine::Component {
  // The key for Lookup, kept as copies because the registry can drop the option while the row
  // still stands.
  std::string category, name;
  engine::Ref<engine::ui::Text> text;
};

// The strings are copied out of o because the listener outlives this call and must not hold a
// reference into the registry.
void ActionRow(GameObject& row, const DebugOption& o) {
  const std::string category = o.category, name = o.name;
  engine::ui::Button& b = build::TextButton(row, "Button", "button_green", o.displayName, {0.5f, 0.5f}, {0, 0},
                                            {kWidth - 40, DebugConsoleScreen::kRowHeight - 16});
  b.onClick.AddListener([category, name] {
    if (const DebugOption* opt = Lookup(category, name); opt && opt->action) {
      auto action = opt->action;  // the action may change the registry
      action();
    }
  });
}

void NumberRow(GameObject& row, const DebugOption& o) {
  const std::string category = o.category, name = o.name;
  build::Label(row, "Name", o.displayName, {0, 0.5f}, {200, 0}, {380, 80}, 36)
      .SetAlignment(engine::ui::TextAlignment::MiddleLeft);
  // Left empty here; RefreshValues writes the number later in the same Update that built the row.
  auto& value = build::Label(row, "Value", "", {0, 0.5f}, {680, 0}, {110, 80}, 32);
  auto* label = row.AddComponent<ValueLabel>();
  label->category = category;
  label->name = name;
  label->text = engine::Ref<engine::ui::Text>(&value);
  struct Step {
    const char* caption;
    float delta;
    float x;
  };
  // The x positions are 110 apart with the value label at 680 in the gap, so the row reads -1,
  // -0.1, value, +0.1, +1.
  for (const Step& s : {Step{"-1", -1, 460}, Step{"-0.1", -0.1f, 570}, Step{"+0.1", 0.1f, 790}, Step{"+1", 1, 900}}) {
    engine::ui::Button& b = build::TextButton(row, s.caption, "button_menu", s.caption, {0, 0.5f}, {s.x, 0}, {100, 80});
    // Copied by value: s refers to an element of a list that is gone once the loop ends.
    const float delta = s.delta;
    b.onClick.AddListener([category, name, delta] {
      const DebugOption* opt = Lookup(category, name);
      if (!opt || !opt->getNumber || !opt->setNumber) return;
      // The setter is copied, and the getter is read before the setter starts, so opt is no longer
      // used if setting the value changes the registry.
      auto set = opt->setNumber;
      // Rounded to the smallest step, so repeated tenths do not drift.
      set(std::round((opt->getNumber() + delta) * 100.f) / 100.f);
    });
  }
}

void ToggleRow(GameObject& row, const DebugOption& o) {
  const std::string category = o.category, name = o.name;
  build::Label(row, "Name", o.displayName, {0, 0.5f}, {300, 0}, {580, 80}, 36)
      .SetAlignment(engine::ui::TextAlignment::MiddleLeft);
  // The caption starts empty because it doubles as the value label, showing "on" or "off".
  engine::ui::Button& b = build::TextButton(row, "Switch", "button_menu", "", {0, 0.5f}, {800, 0}, {240, 80});
  auto* label = row.AddComponent<ValueLabel>();
  label->category = category;
  label->name = name;
  label->text = engine::Ref<engine::ui::Text>(b.gameObject().GetComponentInChildren<engine::ui::Text>(true));
  b.onClick.AddListener([category, name] {
    const DebugOption* opt = Lookup(category, name);
    if (!opt || !opt->getToggle || !opt->setToggle) return;
    // Copied for the same reason as a number's setter: opt may not outlast the call.
    auto set = opt->setToggle;
    set(!opt->getToggle());
  });
}

}  // namespace

// Flips the flag only. The panel follows at the next Update, so a caller that needs the rows must
// let a frame pass.
void DebugConsoleScreen::Toggle(engine::Engine& engine) {
  DebugConsole& c = DebugConsole::Of(engine);
  c.isOpen = !c.isOpen;
}

// Searches by the name Rebuild gives each row, which is the display name. When two options share
// one, the first in list order is returned.
GameObject* DebugConsoleScreen::RowOf(const std::string& displayName) const {
  GameObject* holder = content.Get();
  if (!holder || !panel || !panel->activeSelf()) return nullptr;
  for (const auto& rows : holder->children()) {
    // Skips a container that Rebuild has renamed and that still waits to be destroyed.
    if (rows->name() != "Rows") continue;
    for (const auto& row : rows->children())
      if (row->name() == displayName) return row.get();
  }
  return nullptr;
}

// Keeps the root, and with it the button, the panel and this component, so the references set by
// the builder hold across scene loads.
void DebugConsoleScreen::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

// Runs on the root, not on the panel, so it goes on watching the flag while the panel is inactive.
void DebugConsoleScreen::Update() {
  GameObject* list = panel.Get();
  if (!list) return;
  DebugConsole& c = DebugConsole::Of(engine());
  if (list->activeSelf() != c.isOpen) list->SetActive(c.isOpen);
  // Nothing is compared while closed; options added meanwhile get their rows in the first Update
  // after opening.
  if (!c.isOpen) return;
  if (std::string s = Signature(c); s != signature_) {
    signature_ = std::move(s);
    Rebuild();
  }
  RefreshValues();
}

void DebugConsoleScreen::Rebuild() {
  GameObject* holder = content.Get();
  if (!holder) return;
  // The old rows go at the end of the frame; the new ones stand in a fresh container.
  for (const auto& old : holder->children())
    if (old->name() == "Rows") {
      // Renamed first because the object lives until the end of the frame, and RowOf would
      // otherwise find the old container before the new one.
      old->SetName("OldRows");
      engine().Destroy(old.get());
    }
  GameObject& rows = build::Fill(*holder, "Rows");
  const DebugConsole& c = DebugConsole::Of(engine());
  // Distance used up from the top, growing downwards. With a header of 80 and rows of 100, the
  // first header is centred at -40, the first row at -130 and the second at -230.
  float y = 0;
  for (const std::string& category : c.categories()) {
    build::Label(rows, "Category:" + category, category, {0.5f, 1}, {0, -y - kHeaderHeight / 2}, {kWidth, kHeaderHeight}, 44)
        .SetBold(true);
    y += kHeaderHeight;
    for (const DebugOption* o : c.OptionsIn(category)) {
      GameObject& row = build::Rect(rows, o->displayName, {0.5f, 1}, {0, -y - kRowHeight / 2}, {kWidth, kRowHeight});
      switch (o->kind) {
        case DebugOptionKind::Action: ActionRow(row, *o); break;
        case DebugOptionKind::Number: NumberRow(row, *o); break;
        case DebugOptionKind::Toggle: ToggleRow(row, *o); break;
      }
      y += kRowHeight;
    }
  }
  // The scroll range comes from this height: one category with two options gives 80 + 200 = 280.
  if (auto* r = holder->GetComponent<engine::ui::RectTransform>()) r->SetSizeDelta({kWidth, y});
}

void DebugConsoleScreen::RefreshValues() {
  GameObject* holder = content.Get();
  if (!holder) return;
  // This also meets labels in rows about to be destroyed; one whose text or option is gone is
  // skipped.
  for (ValueLabel* l : holder->GetComponentsInChildren<ValueLabel>()) {
    engine::ui::Text* text = l->text.Get();
    const DebugOption* o = Lookup(l->category, l->name);
    if (!text || !o) continue;
    if (o->kind == DebugOptionKind::Number && o->getNumber) text->SetText(Format(o->getNumber()));
    if (o->kind == DebugOptionKind::Toggle && o->getToggle) text->SetText(o->getToggle() ? "on" : "off");
  }
}

// With the switch off it returns before creating anything, so callers must accept null.
DebugConsoleScreen* BuildDebugConsoleScreen(engine::Scene& scene) {
  if (!framework::DeveloperSwitch::On()) return nullptr;
  GameObject& root = scene.CreateObject("DebugConsoleCanvas");
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetSortingOrder(1001);  // above the hidden level-list corner
  auto* screen = root.AddComponent<DebugConsoleScreen>();

  // The opening button, small, at the left edge below the corner that opens the level list.
  engine::ui::Button& open =
      build::TextButton(root, DebugConsoleScreen::kOpenButtonName, "button_menu", "DEBUG", {0, 1}, {70, -420}, {130, 70});
  open.onClick.AddListener([] { DebugConsoleScreen::Toggle(engine::Engine::Current()); });
  if (auto* t = open.gameObject().GetComponentInChildren<engine::ui::Text>(true)) t->SetFontSize(30);

  GameObject& panel = build::Fill(root, "DebugConsolePanel");
  build::Picture(panel, "panel_background", {0.08f, 0.09f, 0.12f, 0.92f});  // takes every press under it
  build::Label(panel, "Title", "Debug console", {0.5f, 1}, {0, -80}, {800, 100}, 56).SetBold(true);
  engine::ui::Button& close =
      build::TextButton(panel, DebugConsoleScreen::kCloseButtonName, "button_close", "", {1, 1}, {-80, -80}, {110, 110});
  // Sets the flag to false instead of flipping it, so pressing it twice cannot reopen the console.
  close.onClick.AddListener([] { DebugConsole::Of(engine::Engine::Current()).isOpen = false; });
  // On the 1920-high reference canvas the view reaches from 760 above the middle to 880 below,
  // which leaves 200 at the top for the title and close button.
  GameObject& view = build::Rect(panel, "Scroll View", {0.5f, 0.5f}, {0, -60}, {kWidth, 1640});
  view.AddComponent<engine::ui::RectMask2D>();
  build::Picture(view, "panel_background", {0, 0, 0, 0});  // drags between the rows scroll too
  GameObject& content = build::Rect(view, "Content", {0.5f, 1}, {0, 0}, {kWidth, 0});
  // With the pivot on the top edge, a new height from Rebuild extends the content downwards and
  // leaves the first row in place.
  content.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 1});
  auto* scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll->SetContent(content.GetComponent<engine::ui::RectTransform>());
  scroll->SetHorizontal(false);
  // Starts hidden; if the registry already says open, the first Update shows it.
  panel.SetActive(false);

  screen->panel = engine::Ref<GameObject>(&panel);
  screen->content = engine::Ref<GameObject>(&content);
  return screen;
}

}  // namespace devtools
