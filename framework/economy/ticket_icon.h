#pragma once
// The ticket icon's sprite, which the ad layer names (it owns the rewarded-video art). The ad
// layer implements it and scenes/ connects it; with nothing connected no ticket icon shows.
// A fresh engine starts unconnected (connect after the Engine is built).
#include <optional>
#include <string>

namespace framework {

class ITicketIcon {
 public:
  virtual ~ITicketIcon() = default;
  // nullopt: no sprite (no ad manager running).
  virtual std::optional<std::string> TicketIconSprite() = 0;

  static ITicketIcon* Connected();  // null: nothing connected
  static void Connect(ITicketIcon* icon);
};

}  // namespace framework
