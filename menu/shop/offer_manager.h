#pragma once
// Hands granted gems and tickets over. Gems go through the gem counter at once (stored before
// the counter punches) and saturate at the largest count rather than wrap.
#include <memory>

#include "framework/core/singleton.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class OfferManager : public framework::Singleton<OfferManager> {
 public:
  std::shared_ptr<framework::VoidEvent> onGemBought;  // raised once granted gems are added

  // Through the menu's gem counter when there is one, else straight into the stored gems.
  void GrantGems(int amount);
  void GrantTickets(int amount, const std::shared_ptr<framework::VoidEvent>& channel);
};

}  // namespace menu
