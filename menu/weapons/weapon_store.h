#pragma once
// One weapon card of the weapons tab: the weapon's stored level and blueprints, whether it
// can be unlocked or upgraded (gems and blueprints), unlock, upgrade, equip and the offer
// grants, the card's texts, price labels, blueprint bar and button variants, and the events
// that drive its state machine.
//
// Levels: N (stored, weapon name + "_Weapon_Level") is 0 while not owned and P (the number of
// price steps) at the maximum; price[N] is the step from N to N + 1. A stored level at or past
// the end of the price list (a shorter remote list) counts as the maximum, so no query reads
// past the list.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/weapon_in_game_stat_data.h"
#include "battle/weapon_store_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/effects/haptic_type.h"
#include "framework/events/game_event_channels.h"
#include "menu/weapons/weapon_states.h"

namespace menu {

class WeaponStateHandler;

class WeaponStore : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  // Set when any card is pressed; read and cleared by the list scroll.
  static bool CardPressed;
  static constexpr const char* prefKeyFtuePlayed = "ftue_played_for_blueprint";

  // ---- scene fields
  std::shared_ptr<battle::WeaponStoreData> weaponStoreData;
  std::shared_ptr<battle::WeaponInGameStatData> weaponInGameStatData;
  engine::Ref<WeaponStateHandler> weaponStateHandler;
  engine::Ref<engine::ui::Text> weaponNameText, weaponLevelText, weaponPowerText, weaponLengthText,
      weaponBlueprintText;
  engine::Ref<engine::ui::Image> weaponImage;
  engine::Ref<engine::ui::Button> mainButton, equipButton, equipMediumButton, upgradeButton, unlockButton, buyButton,
      unlockButtonFullBlueprint, upgradeButtonFullBlueprint, unlockButtonDisabled, upgradeButtonDisabled;
  engine::Ref<engine::ui::Image> blueprintFillbar;
  engine::Color blueprintFillbarFullFillColor{0.30f, 0.85f, 0.35f, 1};
  engine::Color blueprintFillbarPartialFillColor{0.25f, 0.55f, 0.95f, 1};
  engine::Ref<engine::GameObject> blueprintUpgradeArrow;
  std::shared_ptr<framework::VoidEvent> OnEquippedEvent;
  engine::Ref<engine::ui::Text> upgradeButtonEnabledPriceText, upgradeButtonFullBlueprintPriceText,
      upgradeButtonDisabledPriceText, unlockButtonEnabledPriceText, unlockButtonFullBlueprintPriceText,
      unlockButtonDisabledPriceText;
  engine::Ref<engine::GameObject> notificationIcon;
  std::string backgroundSpriteCommon = "card_common", backgroundSpriteRare = "card_rare",
              backgroundSpriteEpic = "card_epic", backgroundSpriteLegendary = "card_legendary";
  engine::Ref<engine::ui::Image> backgroundSmallImageReference, backgroundMediumImageReference,
      backgroundLargeImageReference;
  engine::Color upgradableStatColor{0.30f, 0.85f, 0.35f, 1};
  engine::Ref<engine::ui::Image> skillImage;
  std::string spriteSkillFire = "skill_fire", spriteSkillPoison = "skill_poison", spriteSkillFreeze = "skill_freeze",
              spriteSkillShock = "skill_shock";
  framework::HapticType mainButtonHapticType = framework::HapticType::Selection;
  framework::HapticType subButtonHapticType = framework::HapticType::Selection;
  std::shared_ptr<framework::VoidEvent> onNotificationUpdate, onFtueCardClickResponse, onFtueUnlockClickResponse,
      onFtueEquipClickResponse;
  int scrollIndex = 0;
  float scrollSpeed = 8;
  bool scrollFromTop = false;
  WeaponElements stateElements;  // handed to every state of the card

  // ---- levels
  int CurrentWeaponLevel() const { return currentWeaponLevel_; }
  void SetCurrentWeaponLevel(int c);  // also the weapon's first level in battle
  int NextWeaponLevel() const { return nextWeaponLevel_; }
  void SetNextWeaponLevel(int n) { nextWeaponLevel_ = n; }
  battle::WeaponStoreData* WeaponStoreData() const { return weaponStoreData.get(); }
  const std::shared_ptr<battle::WeaponInGameStatData>& WeaponInGameStatData() const { return weaponInGameStatData; }
  WeaponStateHandler* StateHandler() const { return weaponStateHandler.Get(); }
  bool initialized() const { return initialized_; }

  // ---- queries
  int PriceSteps() const;
  bool IsMaxLevel() const;
  bool HasEnoughBlueprint() const;
  bool CanBuy() const;
  int GetRequiredBlueprintCount() const;
  std::string GetBlueprintText() const;
  std::string GetWeaponPrice() const;
  float GetBlueprintFillAmount() const;
  engine::Color GetBlueprintFillColor() const;

  // ---- commands
  // Pays price[N] and its blueprints, then N + 1. Nothing at all when the gems could not be
  // spent (or at the maximum level). True when it levelled up.
  bool LevelUp();
  void OnClickUnlockButton();
  void OnClickUpgradeButton();
  void OnClickEquipButton();
  void BuyLegendary();
  void BuyWeapon();
  void LevelUpMaxLevel();
  void IncrementLevel();
  void Unlock();
  void Upgrade();
  void Equip();
  void Unequip();
  void UpgradeFirstWeapon();
  void BuyLegendaryPrompt();
  void SwitchStateOnGemChange();
  void ScrollToWeapon();
  void SetScrollPosition(float speed, std::function<void()> action, float initialDelay, bool fromStart,
                         bool fromBottom);
  void MainButtonHaptic();
  void SubButtonHaptic();
  void OnFtueCardClickResponse();
  void OnFtueUnlockClickResponse();
  void OnFtueEquipClickResponse();

  // ---- refreshes
  void UpdateWeaponCard();
  void UpdateUpgradable();
  void UpdateDisabledButton();
  // The card's collapsed state for its stored level: buy or locked, unlocked, max level.
  WeaponStateId InitialStateId() const;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void InitButtonListeners();
  void InitData();
  void InitWeaponState();
  void InitInfos();
  void UpdateStats();
  void UpdatePriceText();
  void UpdateBlueprintFillbarContent();
  void UpdateUpgradeArrow();
  void UpdateNotification();
  void HideLegendaryBar();
  void Store();  // N stored, C and the battle start level from it
  bool IsLegendary() const;
  bool IsEquippedCard() const;
  int Price() const;     // price[N].gemPrice; only below the maximum
  int Required() const;  // price[N].requiredCount; only below the maximum

  // Set while LevelUp spends, so the gem change it causes does not move the state machine.
  struct LevellingUp {
    explicit LevellingUp(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~LevellingUp() { flag_ = was_; }
    LevellingUp(const LevellingUp&) = delete;
    LevellingUp& operator=(const LevellingUp&) = delete;
    bool& flag_;
    bool was_;
  };
  bool levellingUp_ = false;
  int currentWeaponLevel_ = 0;
  int nextWeaponLevel_ = 0;
  bool initialized_ = false;
  engine::Subscription<> moneySub_;
};

// On a card's buttons: a press on one is a press on the card. The button takes the press
// before it could reach the card's own handler further up.
class WeaponCardPress : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Ref<WeaponStore> card;
  void OnPointerDown(engine::ui::PointerEventData& data) override {
    if (WeaponStore* c = card.Get()) c->OnPointerDown(data);
  }
};

}  // namespace menu
