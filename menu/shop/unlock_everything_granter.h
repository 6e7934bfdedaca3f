#pragma once
// Grants the unlock-everything offer: every weapon card reaches its highest level, the
// all-weapons reveal popup shows them, the offer's tickets are added and fly to the counter.
// Both granted flags (unlock everything counts as the legendary weapon too) are stored with
// the weapons, before the popup shows.
#include <memory>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class BundleManager;

class UnlockEverythingGranter : public framework::Singleton<UnlockEverythingGranter> {
 public:
  static constexpr int kTicketIcons = 20;

  engine::Ref<BundleManager> bundleManager;
  std::shared_ptr<framework::VoidEvent> OnUnlockEverything;

  static bool Granted();  // the stored unlock-everything-granted flag
  void BuyUnlockEverything();
  // Once the reveal popup has appeared: 20 ticket icons fly, input blocked meanwhile.
  void PlayTicketAnimation();
};

}  // namespace menu
