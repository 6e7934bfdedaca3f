#pragma once
// The menu's chest-opening screens, as the shop sees them. The bundle screen opens a granted
// bundle's chests one after another; the daily screen opens one chest for a daily or store
// chest card. The shop finds the first implementation in the loaded scenes each time (hidden ones
// too: a screen stays hidden between openings);
// with none the grant is refused with an error line and nothing is spent or retired, so the
// offer can be taken once the screen is there.
#include "battle/rarity.h"

namespace engine {
class Engine;
}

namespace menu {

class Bundle;

class IBundleChestOpening {
 public:
  virtual ~IBundleChestOpening() = default;
  // Credits every chest's cards and the bundle's gems and tickets, then shows the chests.
  virtual void StartBundleChestReward(Bundle& bundle) = 0;
  // False while a chest is being opened: the grant asks before it credits or retires.
  virtual bool CanStart() const { return true; }
};

class IDailyChestOpening {
 public:
  virtual ~IDailyChestOpening() = default;
  // Opens one chest of that rarity; a call while one is being opened does nothing.
  virtual void StartDailyReward(battle::Rarity rarity) = 0;
  // False while a chest is being opened: callers ask before they charge.
  virtual bool CanStart() const { return true; }
};

IBundleChestOpening* FindBundleChestOpening(engine::Engine& engine);
IDailyChestOpening* FindDailyChestOpening(engine::Engine& engine);

}  // namespace menu
