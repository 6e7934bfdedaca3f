/*
 * Builds three hidden overlays under one holder: two carry a hand with a HandInputController, the
 * third a hand walked by PathFtue. FtueUI is added to the holder last, so the named overlays exist
 * when its Awake looks for them.
 */
#include "battle_ui/guidance/ftue_ui_builder.h"

#include "battle_ui/guidance/ftue_ui.h"
#include "battle_ui/guidance/path_ftue.h"
#include "engine/core/game_object.h"
#include "engine/ui/builders.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/tap_feedback.h"

namespace battle_ui {

using engine::GameObject;
using namespace engine::ui::build;

namespace {

constexpr engine::Vector2 kHandSize{160, 160};

GameObject& Hand(GameObject& overlay, engine::Vector2 at) {
  GameObject& hand = Rect(overlay, "Hand", {0.5f, 0.5f}, at, kHandSize);
  Picture(hand, "ftue_hand", Presses::PassThrough);
  return hand;
}

// An overlay never takes presses: the player's gesture goes to what lies below it.
GameObject& Overlay(GameObject& holder, const char* name) {
  GameObject& overlay = Fill(holder, name);
  // Hidden before the caller fills it, so PathFtue's OnEnable finds its hand and points already
  // set when the overlay is first shown.
  overlay.SetActive(false);
  return overlay;
}

}  // namespace

FtueUI& BuildFtueUI(GameObject& canvas) {
  GameObject& holder = Fill(canvas, "FtueUI");

  Hand(Overlay(holder, FtueUI::kJoystick), {0, -500}).AddComponent<framework::HandInputController>();
  Hand(Overlay(holder, FtueUI::kDrag), {0, -300}).AddComponent<framework::HandInputController>();

  GameObject& dragDrop = Overlay(holder, FtueUI::kPathDragDrop);
  GameObject& from = Rect(dragDrop, "From", {0.5f, 0.5f}, {-250, -300}, {0, 0});
  GameObject& to = Rect(dragDrop, "To", {0.5f, 0.5f}, {250, 100}, {0, 0});
  GameObject& hand = Hand(dragDrop, {-250, -300});
  auto* path = dragDrop.AddComponent<PathFtue>();
  path->handT = hand.GetComponent<engine::ui::RectTransform>();
  PathPoint pick;
  pick.target = &from;
  pick.shouldFingerPress = true;
  // The press flag stays false, so the hand releases here. The way from (-250, -300) to (250, 100)
  // is about 640 units, or 2.1 s at the default speed of 300.
  PathPoint drop;
  drop.target = &to;
  path->points = {pick, drop};

  return *holder.AddComponent<FtueUI>();
}

}  // namespace battle_ui
