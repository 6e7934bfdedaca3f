#pragma once
// The level, as the shared screens see it: the chest runner's back-to-menu button leaves it
// through this. The level screen implements it; the runner looks for the first active one in
// the loaded scenes at each press, so the menu's chest screens, which have none, only log it.
namespace shared_ui {

class ILevelExit {
 public:
  virtual ~ILevelExit() = default;
  // Leaves the level for the main menu; false when there is no level screen to leave.
  virtual bool LeaveForMainMenu() = 0;
};

}  // namespace shared_ui
