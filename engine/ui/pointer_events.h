#pragma once
// Pointer events of the interface and the handler interfaces that components implement.
// The input system finds, for each event, the first object at or above the one under the
// pointer that has an enabled component implementing the handler, and calls every such
// component on that object.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin at the lower left
  Vector2 pressPosition;
  Vector2 delta;          // since the last event of this pointer
  Ref<GameObject> pointerCurrentRaycast;  // the object under the pointer now (empty: no interface)
  Ref<GameObject> rawPointerPress;        // the object under the pointer at the press
  Ref<GameObject> pointerPress;           // the object that took the press
  Ref<GameObject> pointerDrag;            // the object that takes drags of this press
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  bool used = false;
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The first object from `from` upwards with an enabled component implementing H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* g = from; g; g = g->parent())
    for (auto& c : g->components())
      if (!c->destroyed() && c->isActiveAndEnabled() && ComponentAs<H>(c.get())) return g;
  return nullptr;
}

// Calls fn on every enabled component of the object implementing H; false when there was none.
template <class H, class Fn>
bool ExecuteHandlers(GameObject* target, Fn&& fn) {
  if (!target) return false;
  std::vector<Ref<Component>> found;
  for (auto& c : target->components())
    if (!c->destroyed() && ComponentAs<H>(c.get())) found.emplace_back(c.get());
  bool any = false;
  for (auto& r : found) {
    Component* c = r.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (H* h = ComponentAs<H>(c)) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

}  // namespace engine::ui
