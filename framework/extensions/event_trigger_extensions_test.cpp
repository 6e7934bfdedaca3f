/*
 * Covers two helpers: listener registration on an event trigger, and the anchor and pivot presets
 * of a rectangle. Both work on real components created in a TestEngine, and the trigger's handlers
 * are called directly with an empty event instead of going through pointer input.
 */
#include "framework/extensions/event_trigger_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/test_support.h"
#include "framework/extensions/rect_transform_extensions.h"

using namespace engine;
using namespace engine::ui;
using framework::AnchorPresets;
using framework::EventTriggerExtensions;
using framework::PivotPresets;
using framework::RectTransformExtensions;

namespace {

TEST(EventTriggerExtensions, ListenersGoToTheFirstEntryOfTheirType) {
  test::TestEngine e;
  auto* trigger = e->CreateObject("hold").AddComponent<EventTrigger>();
  // Each listener records its own number, so the list shows both who was called and in what order.
  std::vector<int> calls;
  ListenerId a = EventTriggerExtensions::AddListener(*trigger, EventTriggerType::PointerDown,
                                                      [&](const PointerEventData&) { calls.push_back(1); });
  EventTriggerExtensions::AddListener(*trigger, EventTriggerType::PointerDown,
                                      [&](const PointerEventData&) { calls.push_back(2); });
  EventTriggerExtensions::AddListener(*trigger, EventTriggerType::PointerUp,
                                      [&](const PointerEventData&) { calls.push_back(3); });
  // Three listeners make two entries, because both PointerDown listeners share the first one.
  ASSERT_EQ(trigger->triggers.size(), 2u);
  EXPECT_EQ(trigger->triggers[0].callback.ListenerCount(), 2u);
  PointerEventData d;
  trigger->OnPointerDown(d);
  EventTriggerExtensions::RemoveListener(*trigger, EventTriggerType::PointerDown, a);
  trigger->OnPointerDown(d);
  EventTriggerExtensions::RemoveAllListeners(*trigger, EventTriggerType::PointerUp);
  // No entry of type Drag exists, and the call must not create one; the size check at the end
  // confirms this.
  EventTriggerExtensions::RemoveAllListeners(*trigger, EventTriggerType::Drag);  // none: nothing
  trigger->OnPointerUp(d);
  // The first press calls 1 and 2, the second only 2 because listener a is gone, and the release
  // calls nobody.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(trigger->triggers.size(), 2u);
}

TEST(RectTransformExtensions, PresetsSetAnchorsAndPivotAndKeepTheOffset) {
  test::TestEngine e;
  GameObject& g = e->CreateObject("rect");
  RectTransform& r = EnsureRectTransform(g);
  struct Case {
    AnchorPresets preset;
    Vector2 min, max;
  };
  const Case cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  // One rectangle goes through all the cases, so each preset has to overwrite both anchors left by
  // the one before.
  for (const Case& c : cases) {
    RectTransformExtensions::SetAnchor(r, c.preset, 12, -7);
    EXPECT_EQ(r.anchorMin(), c.min) << static_cast<int>(c.preset);
    EXPECT_EQ(r.anchorMax(), c.max) << static_cast<int>(c.preset);
    EXPECT_EQ(r.anchoredPosition(), (Vector2{12, -7}));
    // No preset may touch the pivot, which stays at the centre it started with.
    EXPECT_EQ(r.pivot(), (Vector2{0.5f, 0.5f}));
  }
  // The preceding case was StretchAll, so unchanged anchors read (0, 0) and (1, 1). The y offset
  // is left out and comes back as 0.
  RectTransformExtensions::SetAnchor(r, AnchorPresets::BottomStretch, 3);
  EXPECT_EQ(r.anchorMin(), (Vector2{0, 0}));  // left as they were
  EXPECT_EQ(r.anchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(r.anchoredPosition(), (Vector2{3, 0}));
  RectTransformExtensions::SetPivot(r, PivotPresets::TopRight);
  EXPECT_EQ(r.pivot(), (Vector2{1, 1}));
  RectTransformExtensions::SetPivot(r, PivotPresets::BottomCenter);
  // Pivots use 0 to 1 from the bottom left, so bottom centre is (0.5, 0).
  EXPECT_EQ(r.pivot(), (Vector2{0.5f, 0}));
}

}  // namespace
