#pragma once
// One ticket card of the shop, bound to the ticket record at its `ticketId`. A video card
// grants its tickets after a rewarded video and then waits its cooldown with a countdown; an
// offer card grants its tickets on press through its ticket offer asset. Video cards share
// one claimed flag and one claim time.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/store_ticket_data.h"
#include "services/clock/device_clock.h"

namespace menu {

class TicketOfferSO;

class StoreTicketCard : public engine::Component {
 public:
  static constexpr const char* prefKeyTicketTime = "_Store_Ticket_Claim_Time";
  static constexpr const char* prefKeyTicketAd = "Store_Ticket_Claim_Ad";
  static constexpr const char* kClickEvent = "clicked_rewarded-ticket";

  // ---- scene fields
  engine::Ref<engine::GameObject> ticketHolder;
  int ticketId = 0;
  std::shared_ptr<TicketOfferSO> ticketOfferSo;
  bool canBeClaimedWithAd = false;
  std::shared_ptr<framework::VoidEvent> onTicketChange;
  engine::Ref<engine::ui::Button> ticketButton;
  engine::Ref<engine::ui::Image> imageBackground, discountImage;
  std::string spriteBackgroundNormal = "StoreTicketNormal", spriteBackgroundAd = "StoreTicketAd";
  engine::Ref<engine::ui::Text> labelTicketAmount, textTicketPrice, textTicketPriceBeforeDiscount;
  engine::Ref<engine::GameObject> rwClaim;
  engine::Ref<engine::ui::Text> labelPercentage;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  engine::Ref<engine::GameObject> timerTransform;
  engine::Ref<engine::ui::Text> timerText;
  int ticketCount = 0;  // replaced by the record's amount
  float price = 0.99f;  // display price of an offer card (the records carry none)

  bool CanBeClaimedWithAd() const { return canBeClaimedWithAd; }
  const StoreTicketData& ticketData() const { return ticketData_; }
  bool claimedAd() const { return claimedAd_; }
  std::chrono::seconds rewardRefreshTimeSpan() const { return rewardRefreshTimeSpan_; }

  void Init();
  void OpenTicket();
  void PlayAd();
  void OnSuccessfulAd();
  void UpdateTicketCard();
  void TryClaimAdRefresh();
  bool CheckAdRefresh() const;
  void RefreshClaimAd();
  void SaveClaimTime(services::DateTime time);
  void LoadClaimTime();
  void SaveClaimAd(bool claimed);
  void LoadClaimAd();
  void RunRefreshTimer();  // the one countdown routine (a running one is replaced)
  void UpdateRefreshTimer();
  void PlayTicketAnimation();
  // Every run of decimal digits is one number; exactly four give days, hours, minutes and
  // seconds, any other count 15 minutes.
  static std::chrono::seconds ExtractTimeSpan(const std::string& text);
  // The countdown text of a rest: "1d 2h", "2h 5m", "3m 0s", "59s".
  static std::string FormatRest(std::chrono::seconds rest);
  std::string GetClaimTicketRwString() const;
  std::string GetFailTicketRwString() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine Countdown();
  void SetButtonInteractable(bool on);

  StoreTicketData ticketData_;
  bool claimedAd_ = false;
  services::DateTime lastClaimTime_{};
  std::chrono::seconds rewardRefreshTimeSpan_{std::chrono::minutes(15)};
  engine::RoutineHandle countdown_;
};

}  // namespace menu
