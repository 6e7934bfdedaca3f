/*
 * Queues pointer commands and replays them once per Tick, in order, as handler calls on interface
 * objects or as world events. Down picks the targets of a press and stores them with the pointer;
 * Move and Up work from that stored state, so a drag or a release still reaches the object where
 * the press began. Hit tests depend on the current layout, so Tick refreshes outdated canvases
 * before it replays anything.
 */
#include "engine/ui/input.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Input& Input::Of(Engine& engine) {
  Input& in = engine.EnsureSystem<Input>(Phase::Input);
  // Set here as well as in Tick, so that Raycast can be used before the first frame; without an
  // engine it finds nothing.
  in.engine_ = &engine;
  return in;
}

void Input::PointerDown(Vector2 s, int id) { queue_.push_back({Kind::Down, s, id}); }
void Input::PointerMove(Vector2 s, int id) { queue_.push_back({Kind::Move, s, id}); }
void Input::PointerUp(Vector2 s, int id) { queue_.push_back({Kind::Up, s, id}); }

void Input::Click(Vector2 s, int id) {
  PointerDown(s, id);
  PointerUp(s, id);
}

void Input::Drag(Vector2 from, Vector2 to, int steps, int id) {
  PointerDown(from, id);
  // At least one move is sent, which also keeps the division below from dividing by zero. Four
  // steps from y 850 to 1250 move to 950, 1050, 1150 and 1250.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) PointerMove(from + (to - from) * (static_cast<float>(i) / steps), id);
  PointerUp(to, id);
}

std::optional<Vector2> Input::ScreenCenterOf(const GameObject& object) const {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  auto quad = ScreenCorners(*rect, worldToScreen);
  if (!quad) return std::nullopt;
  Vector2 c{};
  // The mean of the four corners is the centre even when the rectangle is rotated.
  for (Vector2 p : *quad) c += p;
  return c / 4.f;
}

bool Input::ClickObject(GameObject& object, int id) {
  if (!object.activeInHierarchy()) {
    log::Warning("input: cannot click '" + object.name() + "': it is inactive");
    return false;
  }
  auto centre = ScreenCenterOf(object);
  if (!centre) {
    log::Warning("input: cannot click '" + object.name() + "': it has no rectangle on the screen");
    return false;
  }
  // Only queued, so true means the click was sent, not that this object received it.
  Click(*centre, id);
  return true;
}

Graphic* Input::Raycast(Vector2 screen) const {
  if (!engine_) return nullptr;
  // Later in drawing order is on top: the first hit from the top is the answer.
  const std::vector<Graphic*> graphics = GraphicsInDrawOrder(*engine_);
  // The cheap flag test comes first; the group and mask tests climb the tree. A graphic that fails
  // any test is passed over, and the search goes on with what lies beneath it.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget()) continue;
    const GameObject& obj = g->gameObject();
    if (!GroupsAllowRaycasts(obj)) continue;
    const RectTransform* rect = g->rectTransformIfAny();
    if (!rect) continue;
    auto quad = ScreenCorners(*rect, worldToScreen);
    if (!quad || !QuadContains(*quad, screen)) continue;
    if (!InsideMasks(obj, screen, worldToScreen)) continue;
    return g;
  }
  return nullptr;
}

GameObject* Input::HitObject(Vector2 screen) const {
  Graphic* g = Raycast(screen);
  return g ? &g->gameObject() : nullptr;
}

namespace {
// The scene search finds a subset of the canvases that exist, so when none of those needs a
// new layout the search (a type test of every component in the scenes) can be skipped.
bool AnyCanvasMayNeedRefresh(const Engine& engine) {
  for (const Canvas* c : Canvas::Instances())
    if (c->hasGameObject() && &c->engine() == &engine && c->NeedsRefresh()) return true;
  return false;
}
}  // namespace

void Input::Tick(Engine& engine) {
  engine_ = &engine;
  if (AnyCanvasMayNeedRefresh(engine))
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
      if (c->NeedsRefresh()) c->Refresh();
  // Cleared before the early return below, so the flags last one frame even when no input arrives.
  for (auto& [id, p] : pointers_) {
    p.downThisFrame = false;
    p.upThisFrame = false;
  }
  // Handlers may queue more input; that waits for the next frame.
  if (queue_.empty()) return;
  std::deque<Command> now;
  // Swapping empties the member queue first, so commands pushed by handlers do not disturb this
  // loop.
  now.swap(queue_);
  for (const Command& c : now) {
    switch (c.kind) {
      case Kind::Down: Down(c); break;
      case Kind::Move: Move(c); break;
      case Kind::Up: Up(c); break;
    }
  }
}

void Input::Down(const Command& c) {
  Pointer& p = pointers_[c.pointer];
  if (p.pressed) Up({Kind::Up, p.position, c.pointer});  // a lost release: end the old press first
  // Wipes the drag, click and world state of the previous press, as well as the up flag that
  // ending a lost press has just set.
  p = Pointer{};
  p.pressed = true;
  p.downThisFrame = true;
  p.position = c.position;
  PointerEventData& d = p.data;
  d.pointerId = c.pointer;
  d.position = d.pressPosition = c.position;
  d.eligibleForClick = true;
  d.clickCount = 1;
  GameObject* hit = HitObject(c.position);
  d.pointerCurrentRaycast = Ref<GameObject>(hit);
  d.rawPointerPress = Ref<GameObject>(hit);
  if (!hit) {
    p.world = true;
    worldTap.Raise(d);
    return;
  }
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  GameObject* click = FindHandler<IPointerClickHandler>(hit);
  // With no down handler the click handler stands in as the pressed object, so it can still be
  // told about the release.
  d.pointerPress = Ref<GameObject>(down ? down : click);
  d.pointerDrag = Ref<GameObject>(FindHandler<IDragHandler>(hit));
  // Kept apart from pointerPress, since the down handler and the click handler can be different
  // objects.
  p.clickHandler = Ref<GameObject>(click);
  if (down) ExecuteHandlers<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void Input::Move(const Command& c) {
  Pointer& p = pointers_[c.pointer];
  Vector2 last = p.position;
  p.position = c.position;
  // The position is recorded even without a press, so pointerPosition() follows a hovering
  // pointer. World presses get no move or drag events.
  if (!p.pressed || p.world) return;
  PointerEventData& d = p.data;
  d.delta = c.position - last;
  d.position = c.position;
  d.pointerCurrentRaycast = Ref<GameObject>(HitObject(c.position));
  GameObject* drag = d.pointerDrag.Get();
  if (!drag) return;
  // The distance is measured from the press point, not from the last move, so slow movement adds
  // up. With the threshold at 10, a press at (50,50) starts dragging at (56,58), which is exactly
  // 10 away.
  if (!d.dragging && Vector2::Distance(c.position, d.pressPosition) >= dragThreshold) {
    d.dragging = true;
    // Stays false for the rest of the press: returning to the starting point does not bring the
    // click back.
    d.eligibleForClick = false;
    // The drag takes over: a press held by another object is released.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
      ExecuteHandlers<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      // Cleared so that Up does not send this object a second OnPointerUp.
      d.pointerPress.Reset();
    }
    ExecuteHandlers<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  // The move that crosses the threshold also delivers the first OnDrag. The target is fetched
  // again because OnBeginDrag has run in between.
  if (d.dragging)
    if (GameObject* g = d.pointerDrag.Get())
      ExecuteHandlers<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
}

void Input::Up(const Command& c) {
  Pointer& p = pointers_[c.pointer];
  Vector2 last = p.position;
  p.position = c.position;
  // A release without a press only updates the position.
  if (!p.pressed) return;
  // Cleared before any handler runs, so GetPointer() already reads false inside them.
  p.pressed = false;
  p.upThisFrame = true;
  PointerEventData d = p.data;  // handlers may press again through the queue; keep our copy
  d.delta = c.position - last;
  d.position = c.position;
  // A press that began on the world ends there, even when it is released over a button.
  if (p.world) {
    worldRelease.Raise(d);
    return;
  }
  GameObject* hit = HitObject(c.position);
  d.pointerCurrentRaycast = Ref<GameObject>(hit);
  if (GameObject* press = d.pointerPress.Get())
    ExecuteHandlers<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickNow = hit ? FindHandler<IPointerClickHandler>(hit) : nullptr;
  GameObject* clickThen = p.clickHandler.Get();
  // Handlers are compared, not graphics: pressing a button's label and releasing on its background
  // still clicks. The order is up, then click, then end of drag.
  if (d.eligibleForClick && clickNow && clickNow == clickThen)
    ExecuteHandlers<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging)
    if (GameObject* g = d.pointerDrag.Get())
      ExecuteHandlers<IEndDragHandler>(g, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

bool Input::GetPointerDown(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.downThisFrame;
}
bool Input::GetPointerUp(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.upThisFrame;
}
bool Input::GetPointer(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.pressed;
}
Vector2 Input::pointerPosition(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() ? it->second.position : Vector2{};
}

}  // namespace engine::ui
