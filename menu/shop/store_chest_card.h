#pragma once
// One chest card of the shop, sold for gems. The free daily card gives its chest free once a
// calendar day, a second time that day for a ticket or a rewarded video, then for gems. The
// day change is noticed when the card is enabled. Free daily cards share their claims.
#include <string>

#include "battle/rarity.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/clock/device_clock.h"

namespace menu {

class StoreChestCard : public engine::Component {
 public:
  static constexpr const char* prefKeyClaimTime = "_Chest_Claim_Time";
  static constexpr const char* prefKeyClaimedFree = "Store_Chest_Claim_Free";
  static constexpr const char* prefKeyClaimedAd = "Store_Chest_Claim_Ad";
  static constexpr const char* kClickEvent = "clicked_rewarded-common_chest";
  static const char* PrefKeyClaimedFree() { return prefKeyClaimedFree; }

  // ---- scene fields
  bool isFreeDaily = false;
  engine::Ref<engine::ui::Button> chestButton;
  battle::Rarity chestRarity = battle::Rarity::Common;  // the chest the card opens
  engine::Ref<engine::ui::Image> backgroundImage;
  std::string backgroundNormal = "StoreChestNormal", backgroundClaim = "StoreChestClaim";
  engine::Ref<engine::ui::Text> gemPriceLabel;
  engine::Ref<engine::GameObject> freeLabel, adImage;
  engine::Ref<engine::ui::Image> rewardedImage;
  std::string rewardSprite = "RewardIcon";
  engine::Ref<engine::GameObject> shopNotification, notificationIcon;
  int price = 10000;  // used for a Legendary chest

  bool claimedFree() const { return claimedFree_; }
  bool claimedAd() const { return claimedAd_; }

  void OpenChest();
  void PlayAd();
  // The second claim and its chest; false, with the claim kept open, when no chest can open now
  // (another opening started while the video played).
  bool OnSuccessfulAd();
  void UpdateChestCard();
  void TryClaimRefresh();
  bool CheckFreeChestRefresh() const;
  void SaveClaimTime(services::DateTime time);
  void LoadClaimTime();
  void SaveClaimFree(bool claimed);
  void LoadClaimFree();
  void SaveClaimAd(bool claimed);
  void LoadClaimAd();
  static std::string RarityName(battle::Rarity r);  // "Common", "Rare", "Epic", "Legendary"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Opens the card's chest in the menu's daily chest screen; false (logged) without one.
  bool RewardPlayer();
  bool CanOpen() const;
  std::string ChestSuffix() const { return RarityName(chestRarity) + "_chest"; }
  void SetInteractable(bool on);

  bool claimedFree_ = false;
  bool claimedAd_ = false;
  services::DateTime lastClaimTime_{};
  engine::Subscription<> money_, tickets_;
};

}  // namespace menu
