#pragma once
// Whether the level's tap area takes taps. Every popup switches it off when it shows and on
// when it hides, the menu's too; the level's tap area (battle_ui::TapScreen) reads it and
// switches it on when it wakes. One switch for the whole run, the last writer wins; every
// fresh engine starts with it on.
namespace shared_ui {

struct ScreenTaps {
  static bool CanTap();
  static void SetCanTap(bool value);
};

}  // namespace shared_ui
