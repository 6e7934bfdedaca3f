#pragma once
// The data asset behind every shop offer: `Grant` hands its contents over and starts the
// matching presentation. A card grants the asset whose ProductId is its record's identifier.
//
// Every grant stores what it gives before anything is shown (gems through the gem counter at
// once, tickets in the wallet, a bundle's chests and amounts by the chest screen before its
// first chest), so a program killed during the presentation loses nothing.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/bundle_data.h"

namespace menu {

class Bundle;
class StoreTicketCard;

class OfferProductSO {
 public:
  virtual ~OfferProductSO() = default;
  const std::string& ProductId() const { return productId_; }
  void SetProductId(std::string id) { productId_ = std::move(id); }
  virtual void Grant() {}

 private:
  std::string productId_;
};

class GemOfferSO : public OfferProductSO {
 public:
  int GemAmount() const { return gemAmount; }
  int gemAmount = 0;                    // set by the gem shop
  engine::Vector3 GemAnimStartPosition;  // where the icons start; the gem shop sets the screen centre
  void Grant() override;
};

class TicketOfferSO : public OfferProductSO {
 public:
  int ticketAmount = 0;  // set by its ticket card
  std::shared_ptr<framework::VoidEvent> onTicketChange;
  StoreTicketCard* Card() const;
  void SetCard(StoreTicketCard* card);
  void Grant() override;

 private:
  engine::Ref<engine::Component> card_;
};

class PackOfferSO : public OfferProductSO {
 public:
  menu::BundleData BundleData;
  menu::Bundle* Bundle() const;  // the card found at grant time
  void Grant() override;

 private:
  engine::Ref<engine::Component> bundle_;
};

class LegendWeaponOfferSO : public OfferProductSO {
 public:
  void Grant() override;  // LegendaryWeaponGranter::BuyLegendaryWeapon
};

class UnlockEverythingOfferSO : public OfferProductSO {
 public:
  void Grant() override;  // UnlockEverythingGranter::BuyUnlockEverything
};

class PiggyBankOfferSO : public OfferProductSO {
 public:
  void Grant() override;  // breaks the menu's piggy bank
};

}  // namespace menu
