#pragma once
// The main-menu guidance track's steps, played right after the tutorial level: the weapons
// tab, the first weapon's unlock and equip, back to the journey tab, and the map's start.
// Each step darkens the screen, lays its own copy of the one control the player may press
// over that control and points the hand at it; a press on the copy raises an event channel
// that the real screen listens to, and the step goes on only once the real screen answered.
// The objects they move and the values they fade with are the menu scene's data
// (menu/guidance/main_menu_guidance.cpp).
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/base_game_event.h"
#include "framework/events/game_event_channels.h"
#include "menu/map/journey_tab.h"
#include "menu/menu_screen.h"
#include "menu/weapons/weapons_tab.h"
#include "shared_ui/guidance/ftue_sequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shared_ui {
class HandCursor;
}

namespace menu {

class WeaponStore;

// Names of the scene objects the steps find.
inline constexpr const char* kFtueWeaponTabButtonName = kWeaponsFooterButtonName;  // "WeaponButtonFtue"
inline constexpr const char* kFtueBackgroundImageTargetName = kFtueBackgroundTargetName;
inline constexpr const char* kFtueWeaponCardName = kGuidedWeaponCardName;  // "WeaponCard_Baseball_Common"
inline constexpr const char* kFtueInputDenierHolderName = "WeaponTabFtueInputDenierHolder";
inline constexpr const char* kFtueShopButtonWeaponPageName = kWeaponPageShopButtonName;
inline constexpr const char* kFtueJourneyButtonWeaponPageName = kWeaponPageJourneyButtonName;
inline constexpr const char* kFtueWeaponButtonWeaponPageName = kWeaponPageWeaponButtonName;
inline constexpr const char* kFtueStartButtonName = kMapStartButtonName;  // "StartButtonFtueStartMap"

// Shared pieces of the menu steps.
class MainMenuFtueStep : public shared_ui::FTUESequence {
 protected:
  // A fade of the image's alpha from where it stands (clamp(speed x frame time) of the
  // remaining way each frame, exact within 0.01), then `delay` game seconds, then `done`.
  // Runs on the step, so stopping the step's routines ends it.
  void ImageFade(engine::ui::Image* image, float targetAlpha, float speed, float delay, std::function<void()> done);
  // Active or inactive descendant of the menu's scene by name (null: none).
  engine::GameObject* FindInScene(const char* name) const;
  shared_ui::HandCursor* RunnerHand();
};

// Step 1: the weapons tab. Skipped once the guided unlock has been answered.
class MainMenuFtueTouchWeaponTab : public MainMenuFtueStep {
 public:
  static constexpr float kBlockerPlacementDelay = 0.5f;  // game seconds

  // Scene data.
  engine::Ref<engine::ui::Button> weaponTabButton;  // the step's copy of the weapons tab button
  std::shared_ptr<framework::VoidEvent> onWeaponTabSwitch;
  engine::Ref<engine::GameObject> inputDenierBackground;
  engine::Ref<engine::ui::Image> backgroundImage, backgroundImageMask, buttonMask, handImage;
  engine::Ref<engine::ui::Text> textDialog, textTapOnWeaponMenu;
  float backgroundFadeInTargetAlpha = 0.8f, backgroundFadeInSpeed = 6, backgroundFadeEndDelayTime = 0.2f;

  bool backgroundFadeDone() const { return backgroundFadeDone_; }

  void OnEnable() override;
  // The copy was pressed.
  void SwitchToWeaponsTab();
  void DeactivateWeaponButton();

 protected:
  engine::Routine Guide() override;

 private:
  engine::Ref<engine::GameObject> blockerParent_, handParent_, tabButton_;
  bool backgroundFadeDone_ = false;
  bool pressed_ = false;
};

// Step 2: tap, unlock and equip the first weapon, then back to the journey tab.
class MainMenuFtueEquipWeapon : public MainMenuFtueStep {
 public:
  static constexpr const char* weaponUnlockedStr = "Ftue_Weapon_Unlocked";

  // Scene data.
  std::shared_ptr<framework::VoidEvent> onWeaponTabSwitch, onCardButtonClicked, onUnlockButtonClicked,
      onEquipButtonClicked, onJourneyButtonClicked;
  engine::Ref<engine::ui::Button> backgroundInputDenier;
  engine::Ref<engine::ui::Image> backgroundImage, backgroundSmallMaskImage, backgroundMediumMaskImage,
      backgroundLargeMaskImage, backgroundJourneyTabMask, backgroundCharacterMasked, backgroundCharacterMask;
  engine::Ref<engine::ui::Button> buttonCard, buttonUnlock, buttonEquip, buttonJourneyTab;
  engine::Ref<engine::ui::Image> handImage;
  engine::Ref<engine::GameObject> handTargetCard, handTargetUnlock, handTargetEquip, handTargetJourneyButtonTransform;
  float backgroundFadeInTargetAlpha = 0.8f, backgroundFadeInSpeed = 6, backgroundFadeEndDelayTime = 0.2f;

  // Run-time flags: only ever set.
  bool scrollDone = false, backgroundFadeDone = false, weaponCardClicked = false, weaponCardUnlocked = false,
       weaponCardEquipped = false, weaponCardClickResponseReceived = false,
       weaponCardUnlockResponseReceived = false, weaponCardEquipResponseReceived = false,
       characterMaskFadeDone = false, characterMaskFadeOutDone = false, journeyTabClicked = false,
       journeyTabClickResponseReceived = false;

  void Awake() override;

  // The copies were pressed.
  void OnCardClicked();
  void OnUnlockClicked();
  void OnEquipClicked();
  void OnJourneyTabClicked();
  // The real screen answered.
  void OnCardClickResponse() { weaponCardClickResponseReceived = true; }
  void OnUnlockClickResponse() { weaponCardUnlockResponseReceived = true; }
  void OnEquipClickResponse() { weaponCardEquipResponseReceived = true; }
  void OnJourneyTabClickResponse() { journeyTabClickResponseReceived = true; }

 protected:
  engine::Routine Guide() override;

 private:
  void PlaceOver(engine::ui::Button* copy, engine::GameObject* target, const char* controlName);
  void HandAt(engine::GameObject* target);
  void Finish();

  engine::Ref<WeaponStore> card_;
  engine::Ref<engine::GameObject> backgroundTarget_, blockerHolder_, journeyMaskParent_;
  engine::Ref<engine::GameObject> shopTab_, journeyTab_, weaponTab_;
};

// Step 3: the map's start button. The press sends the finished-tutorial milestone.
class MainMenuFtueStartMap : public MainMenuFtueStep {
 public:
  // Scene data.
  engine::Ref<engine::ui::Button> startMapButton;  // the step's copy of the start button
  std::shared_ptr<framework::VoidEvent> onStartMap;
  engine::Ref<engine::GameObject> inputDenierBackground;
  engine::Ref<engine::ui::Image> backgroundImage, backgroundImageMask, buttonMask;
  engine::Ref<engine::GameObject> handTargetTransform;
  float backgroundFadeInTargetAlpha = 0.8f, backgroundFadeInSpeed = 6, backgroundFadeEndDelayTime = 0.2f;

  bool backgroundFadeDone = false, startButtonPressed = false;

  void OnStartMap() { startButtonPressed = true; }

 protected:
  engine::Routine Guide() override;
};

// The closing step: one frame, then the track's end.
class MainMenuDummySequence : public MainMenuFtueStep {
 protected:
  engine::Routine Guide() override;
};

// Marks a rectangle that a guidance mask follows; no behaviour.
class FtueMaskRectTracker : public engine::Component {};

}  // namespace menu
