/*
 * Drives the input system through a real canvas and controls, and checks who receives each press,
 * click and drag. Tests build boxes at pixel positions, queue pointer commands and then call Step,
 * which runs the frame that delivers them; nothing arrives before that. Buttons made by the
 * fixture append their names to `clicks`, so one comparison checks both the receivers and their
 * order.
 */
#include "engine/ui/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Each test gets its own engine, canvas and empty click list.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& c = e->CreateObject("Canvas");
    canvas = c.AddComponent<Canvas>();
  }
  Input& input() { return Input::Of(*e); }
  // A box at screen pixels (x, y) lower-left, w x h, under `parent` (the canvas by default).
  GameObject& Box(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject& g = CreateUIObject(parent ? *parent : canvas->gameObject(), name);
    auto& r = *g.GetComponent<RectTransform>();
    r.SetSizeDelta({w, h});
    // The position is the box's centre: x 100 with width 300 gives 250. The corner lands on (x, y)
    // while the pivot is centred and the canvas scale is 1, since the size is in canvas units and
    // the position in pixels.
    g.transform().SetPosition({x + w / 2, y + h / 2, 0});
    return g;
  }
  Button& MakeButton(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject& g = Box(name, x, y, w, h, parent);
    g.AddComponent<Image>();
    auto* b = g.AddComponent<Button>();
    // The name is captured by value because the listener outlives this call.
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return *b;
  }
  test::TestEngine e;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

// The boxes span 100..400 and 200..500 on both axes, so (250,250) lies in both, (150,150) only in
// the first and (450,450) only in the second. The decoration is drawn last over everything, and
// would take all three clicks if it were a raycast target.
TEST_F(InputTest, ClickGoesToTheTopMostRaycastTarget) {
  MakeButton("under", 100, 100, 300, 300);
  MakeButton("over", 200, 200, 300, 300);
  GameObject& deco = Box("decoration", 0, 0, 1080, 1920);
  deco.AddComponent<Image>()->SetRaycastTarget(false);
  input().Click({250, 250});
  input().Click({150, 150});
  input().Click({450, 450});
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "over"}));
}

TEST_F(InputTest, ChildGraphicsCarryTheirButtonsClick) {
  Button& b = MakeButton("button", 100, 100, 300, 100);
  GameObject& label = Box("label", 120, 120, 100, 50, &b.gameObject());
  label.AddComponent<Text>()->SetText("GO");
  // The point is on the label, which is drawn over the button and has no click handler of its own,
  // so the search for a handler has to climb to the parent.
  input().Click({150, 140});
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(InputTest, InteractableAndCanvasGroupsGateClicksButStillBlock) {
  int worldTaps = 0;
  input().worldTap.Subscribe([&](const PointerEventData&) { ++worldTaps; });
  Button& b = MakeButton("button", 100, 100, 200, 200);
  b.SetInteractable(false);
  input().Click({150, 150});
  e->Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(worldTaps, 0);  // a disabled button still catches the press
  EXPECT_EQ(b.currentState(), SelectionState::Disabled);
  EXPECT_FLOAT_EQ(b.targetGraphic()->tint().a, 0.5f);

  b.SetInteractable(true);
  // The group sits on the canvas, above the button, so this checks that the setting reaches down
  // the tree while the button's own flag is on.
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  input().Click({150, 150});
  e->Step();
  EXPECT_TRUE(clicks.empty());
  group->SetInteractable(true);
  input().Click({150, 150});
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(InputTest, AGroupThatDoesNotBlockRaycastsLetsPressesThrough) {
  MakeButton("below", 0, 0, 1080, 1920);
  // Created after the button, so it is drawn later and lies on top.
  GameObject& overlay = Box("overlay", 0, 0, 1080, 1920);
  overlay.AddComponent<Image>()->SetColor(Color::clear());  // invisible, still a blocker
  input().Click({500, 500});
  e->Step();
  EXPECT_TRUE(clicks.empty());
  // The overlay stays in place and is now skipped by the raycast, which goes on to the button
  // below.
  overlay.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  input().Click({500, 500});
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
}

TEST_F(InputTest, PressesOutsideTheInterfaceGoToWorldTapListeners) {
  MakeButton("button", 0, 0, 100, 100);
  std::vector<Vector2> taps, releases;
  input().worldTap.Subscribe([&](const PointerEventData& d) { taps.push_back(d.position); });
  input().worldRelease.Subscribe([&](const PointerEventData& d) { releases.push_back(d.position); });
  // Press and release go into separate frames so that the down, held and up states can be told
  // apart; a Click would set both flags in the same frame.
  input().PointerDown({500, 900});
  e->Step();
  EXPECT_TRUE(input().GetPointerDown());
  EXPECT_TRUE(input().GetPointer());
  input().PointerUp({510, 900});
  e->Step();
  EXPECT_FALSE(input().GetPointerDown());
  EXPECT_TRUE(input().GetPointerUp());
  // This click hits the button, so the tap and release lists below must still hold one entry each.
  input().Click({50, 50});
  e->Step();
  EXPECT_EQ(taps, (std::vector<Vector2>{{500, 900}}));
  EXPECT_EQ(releases, (std::vector<Vector2>{{510, 900}}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(InputTest, ClickObjectPressesAtItsCentreAndWhatIsOnTopThereGetsIt) {
  Button& target = MakeButton("target", 300, 300, 100, 100);
  EXPECT_TRUE(input().ClickObject(target.gameObject()));
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"target"}));
  // Added later and covering the same point, so it takes the second click although the target is
  // named.
  MakeButton("blocker", 0, 0, 1080, 1920);
  input().ClickObject(target.gameObject());
  e->Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"target", "blocker"}));

  log::Capture capture;
  target.gameObject().SetActive(false);
  EXPECT_FALSE(input().ClickObject(target.gameObject()));
  // Made without a rectangle, unlike the objects from CreateUIObject, so it is refused for having
  // no place on the screen rather than for being inactive.
  GameObject& plain = e->CreateObject("plain");
  EXPECT_FALSE(input().ClickObject(plain));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "plain"));
}

TEST_F(InputTest, ReleaseOverAnotherControlIsNoClickAndPressTintsUntilRelease) {
  Button& a = MakeButton("a", 0, 0, 100, 100);
  MakeButton("b", 200, 0, 100, 100);
  input().PointerDown({50, 50});
  e->Step();
  EXPECT_EQ(a.currentState(), SelectionState::Pressed);
  EXPECT_FLOAT_EQ(a.targetGraphic()->tint().r, 0.78f);
  // x 250 lies in the second button, which spans 200..300. The click handlers at press and release
  // differ, so neither button clicks, but the first still gets its release and drops the pressed
  // look.
  input().PointerUp({250, 50});
  e->Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(a.currentState(), SelectionState::Normal);
}

TEST_F(InputTest, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
  GameObject& view = Box("view", 0, 0, 1080, 1000);
  view.AddComponent<Image>();
  view.AddComponent<RectMask2D>();
  auto* scroll = view.AddComponent<ScrollRect>();
  GameObject& content = CreateUIObject(view, "content");
  auto& cr = *content.GetComponent<RectTransform>();
  // Anchored and pivoted at the top edge, the content shows its top at position 0, and a growing y
  // scrolls towards its end. It is 3000 high in a view of 1000, which leaves 2000 to scroll.
  cr.SetAnchors({0, 1}, {1, 1});
  cr.SetPivot({0.5f, 1});
  cr.SetSizeDelta({0, 3000});
  cr.SetAnchoredPosition({0, 0});
  scroll->SetContent(&cr);
  scroll->SetHorizontal(false);
  scroll->SetInertia(false);
  MakeButton("card", 100, 800, 800, 150, &content);
  MakeButton("masked", 100, 1100, 800, 100, &content);  // in the content, above the view
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

  // The press lands on the card, and the drag must go to the scroll view above it. Each of the
  // four moves is 100 pixels, so the first already passes the threshold. The content ends at 400,
  // and 1 - 400/2000 is 0.8.
  input().Drag({500, 850}, {500, 1250}, 4);
  e->Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_NEAR(cr.anchoredPosition().y, 400, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 400.f / 2000, 1e-4f);

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(cr.anchoredPosition().y, 2000, 1e-3f);
  // The content is already at its limit of 2000, so 600 more pixels must change nothing.
  input().Drag({500, 300}, {500, 900}, 4);  // further than the end: clamped
  e->Step();
  EXPECT_NEAR(cr.anchoredPosition().y, 2000, 1e-3f);

  // Outside the viewport's mask the content's controls take no presses.
  scroll->SetVerticalNormalizedPosition(1);
  int worldTaps = 0;
  input().worldTap.Subscribe([&](const PointerEventData&) { ++worldTaps; });
  // Back at the top, the masked button spans 1100..1200 while the view ends at 1000. The point is
  // inside the button but outside the mask, and nothing else lies there, so the press goes to the
  // world.
  input().Click({500, 1150});
  e->Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(worldTaps, 1);

  // A mask that only clips drawing lets the press reach the control where it lies.
  view.GetComponent<RectMask2D>()->SetClipsPresses(false);
  input().Click({500, 1150});
  e->Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"masked"});
}

TEST_F(InputTest, EventTriggerRunsEveryEntryOfTheEventType) {
  GameObject& g = Box("trigger", 0, 0, 200, 200);
  g.AddComponent<Image>();
  auto* trigger = g.AddComponent<EventTrigger>();
  std::vector<std::string> calls;
  EventTrigger::Entry down;
  down.eventID = EventTriggerType::PointerDown;
  down.callback.AddListener([&](const PointerEventData&) { calls.push_back("down"); });
  trigger->triggers.push_back(down);
  EventTrigger::Entry click;
  click.eventID = EventTriggerType::PointerClick;
  click.callback.AddListener([&](const PointerEventData& d) { calls.push_back("click " + std::to_string(int(d.position.x))); });
  trigger->triggers.push_back(click);
  // The same entry is added twice, around the click entry. Both run on the press, and the click
  // entry waits for the release despite its place between them.
  trigger->triggers.push_back(down);
  input().Click({20, 30});
  e->Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "down", "click 20"}));
}

TEST_F(InputTest, ToggleFlipsOnClickAndShowsItsCheck) {
  GameObject& g = Box("toggle", 0, 0, 100, 100);
  g.AddComponent<Image>();
  auto* toggle = g.AddComponent<Toggle>();
  GameObject& check = Box("check", 10, 10, 80, 80, &g);
  auto* mark = check.AddComponent<Image>();
  // Keeps the mark out of hit tests, so the click lands on the toggle's own image beneath it.
  mark->SetRaycastTarget(false);
  toggle->SetGraphic(mark);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  input().Click({50, 50});
  e->Step();
  // The toggle starts on, so the first click turns it off.
  EXPECT_FALSE(toggle->isOn());
  // The mark is hidden through its tint, which leaves its own colour alone; once the tint is back,
  // the final alpha is 1 again.
  EXPECT_FLOAT_EQ(mark->tint().a, 0);
  input().Click({50, 50});
  e->Step();
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FLOAT_EQ(mark->FinalColor().a, 1);
}

TEST_F(InputTest, WorldSpaceCanvasNeedsAProjection) {
  GameObject& w = e->CreateObject("WorldCanvas");
  auto* wc = w.AddComponent<Canvas>();
  wc->SetRenderMode(RenderMode::WorldSpace);
  w.transform().SetPosition({0, 0, 0});  // a world canvas stays where it is put
  // Undoes the scale from the screen layout the canvas received on creation, so one unit of the
  // bar is one world unit.
  w.transform().SetLocalScale({1, 1, 1});
  GameObject& bar = CreateUIObject(w, "bar");
  bar.GetComponent<RectTransform>()->SetSizeDelta({2, 1});
  bar.AddComponent<Image>();
  auto* b = bar.AddComponent<Button>();
  int hits = 0;
  b->onClick.AddListener([&] { ++hits; });
  // Without a projection this must miss. If world coordinates were taken for pixels, a bar around
  // the origin would contain (0,0) and be hit.
  input().Click({0, 0});
  e->Step();
  EXPECT_EQ(hits, 0);
  // 100 pixels per unit around (540,960): a 2 x 1 bar centred on the origin covers 440..640 by
  // 910..1010, which contains the click at (560,970).
  input().worldToScreen = [](Vector3 p) { return std::optional<Vector2>(Vector2{p.x * 100 + 540, p.y * 100 + 960}); };
  input().Click({560, 970});
  e->Step();
  EXPECT_EQ(hits, 1);
}

}  // namespace
