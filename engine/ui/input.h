#pragma once
// The pointer: presses, moves and releases queued by the window, the bot or a test, and
// routed in the frame's input phase (before Start and Update) to the interface:
//
// - A press goes to the top-most raycast-target graphic under the point whose canvas
//   groups block raycasts (a transparent blocker counts: alpha plays no part). The first
//   object at or above it with a down handler gets OnPointerDown; the first with a click
//   handler gets OnPointerClick when the release is over the same handler and the pointer
//   did not start a drag. Buttons check their own interactable state (and their groups').
// - A move past the drag threshold starts a drag on the first drag handler above the press.
// - A press that hits no interface goes to the world-tap listeners instead, and its release
//   to the world-release listeners.
//
//   auto& in = ui::Input::Of(engine);
//   in.Click({540, 960});          // press and release in the next input phase
//   in.ClickObject(button.gameObject());
#include <deque>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class Graphic;

class Input final : public System {
 public:
  static Input& Of(Engine& engine);
  void Tick(Engine& engine) override;

  // Queued for the next input phase, in the order given.
  void PointerDown(Vector2 screen, int pointerId = 0);
  void PointerMove(Vector2 screen, int pointerId = 0);
  void PointerUp(Vector2 screen, int pointerId = 0);
  void Click(Vector2 screen, int pointerId = 0);
  // Press, moves in `steps` even steps, release.
  void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
  // A click at the centre of the object's rectangle; false (and a warning) when the object
  // is inactive or has no rectangle on the screen. What is on top there gets the click.
  bool ClickObject(GameObject& object, int pointerId = 0);
  // The object's rectangle centre in screen pixels.
  std::optional<Vector2> ScreenCenterOf(const GameObject& object) const;

  // The top-most graphic that would take a press at the point (null: none).
  Graphic* Raycast(Vector2 screen) const;
  bool IsPointerOverUI(Vector2 screen) const { return Raycast(screen) != nullptr; }

  // Per-frame pointer state, as the game's per-frame input checks read it.
  bool GetPointerDown(int pointerId = 0) const;  // pressed during this frame's input phase
  bool GetPointerUp(int pointerId = 0) const;
  bool GetPointer(int pointerId = 0) const;      // held
  Vector2 pointerPosition(int pointerId = 0) const;

  Event<const PointerEventData&> worldTap;      // a press that hit no interface
  Event<const PointerEventData&> worldRelease;  // the release of such a press

  // Projection for world-space canvases (set by whoever owns the camera).
  WorldToScreen worldToScreen;
  float dragThreshold = 10;  // pixels

 private:
  enum class Kind { Down, Move, Up };
  struct Command {
    Kind kind;
    Vector2 position;
    int pointer;
  };
  struct Pointer {
    bool pressed = false;
    bool world = false;
    PointerEventData data;
    Ref<GameObject> clickHandler;
    bool downThisFrame = false;
    bool upThisFrame = false;
    Vector2 position;
  };
  void Down(const Command& c);
  void Move(const Command& c);
  void Up(const Command& c);
  GameObject* HitObject(Vector2 screen) const;

  Engine* engine_ = nullptr;
  std::deque<Command> queue_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine::ui
