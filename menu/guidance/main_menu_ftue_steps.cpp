/*
 * Runs the main-menu guidance steps as coroutines that set up the overlay pieces, then wait for
 * flags set by fades, button presses or the real screen's answers, and finally call StopSequence.
 * Everything before a coroutine's first co_await happens in one go, with no frame in between. The
 * weapons-tab and equip steps disable real tab buttons and move pieces under other parents, so
 * their ends must undo both. A stored setting links these two: the equip step writes it once the
 * unlock is answered, and both read it first to skip what was done before a restart.
 */
#include "menu/guidance/main_menu_ftue_steps.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/helper.h"
#include "framework/effects/haptic_manager.h"
#include "framework/ui/fade_animations.h"
#include "menu/weapons/weapon_store.h"
#include "services/analytics/attribution_event_manager.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace menu {

using engine::GameObject;

namespace {

GameObject* FindDeep(GameObject& root, std::string_view name) { return root.FindDeep(name); }

// A Ref may hold a component or a GameObject itself. The branch is chosen at compile time, so
// gameObject() is only called on component types; an empty Ref gives null either way.
template <class T>
GameObject* ObjectOf(const engine::Ref<T>& ref) {
  T* t = ref.Get();
  if constexpr (std::is_base_of_v<engine::Component, T>)
    return t ? &t->gameObject() : nullptr;
  else
    return t;
}

template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
  if (GameObject* g = ObjectOf(ref)) g->SetActive(on);
}

void Reparent(GameObject* child, GameObject* parent, bool worldStays) {
  if (child && parent) child->transform().SetParent(&parent->transform(), worldStays);
}

// Fills its parent: anchors at the corners, all four offsets 0.
void Stretch(GameObject* g) {
  if (!g) return;
  engine::ui::RectTransform& r = engine::ui::EnsureRectTransform(*g);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin({0, 0});
  r.SetOffsetMax({0, 0});
}

void SetInteractable(GameObject* g, bool on) {
  if (!g) return;
  if (auto* b = g->GetComponent<engine::ui::Button>()) b->SetInteractable(on);
}

void SetAlpha(const engine::Ref<engine::ui::Image>& image, float a) {
  if (engine::ui::Image* i = image.Get()) i->SetAlpha(a);
}

// Lays `g` over `target`: the same world centre and size.
void Cover(GameObject* g, GameObject* target) {
  if (!g || !target) return;
  auto* to = target->GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform& r = engine::ui::EnsureRectTransform(*g);
  // A target without a rectangle has no size or centre to copy, so `g` keeps its size and takes
  // only the position.
  if (!to) {
    g->transform().SetPosition(target->transform().position());
    return;
  }
  r.SetSizeDelta(to->size());
  g->transform().SetPosition(to->WorldCenter());
}

// The hand turned 120 degrees about the view axis and moved by `dy` on the screen.
void PointFrom(GameObject* hand, float dy) {
  if (!hand) return;
  // The rotation is absolute but the move is relative, so a second call would shift the hand
  // again. Callers put the hand at its target first and then call this once.
  hand->transform().SetLocalEulerAngles({0, 0, 120});
  hand->transform().Translate({0, dy, 0});
}

void Selection() { framework::HapticManager::Haptic(framework::HapticType::Selection); }

}  // namespace

// ---------------------------------------------------------------- shared

void MainMenuFtueStep::ImageFade(engine::ui::Image* image, float targetAlpha, float speed, float delay,
                                 std::function<void()> done) {
  // Without an image the callback runs at once instead of being dropped. The guides wait on a flag
  // that this callback sets, so dropping it would leave them waiting for ever.
  if (!image) {
    if (done) done();
    return;
  }
  // With a target of 0.8 and a speed of 6 at 60 frames a second, each frame covers 6/60 = 0.1 of
  // the remaining way: 0, 0.08, 0.152 and so on.
  StartRoutine(framework::FadeAnimations::Fade(*image, image->alpha(), targetAlpha, speed, delay, std::move(done)));
}

GameObject* MainMenuFtueStep::FindInScene(const char* name) const {
  engine::Scene* scene = gameObject().scene();
  if (!scene) return nullptr;
  // Roots are searched in order and the first match wins, so the names looked up here need to be
  // unique in the scene.
  for (const auto& root : scene->roots())
    if (GameObject* g = FindDeep(*root, name)) return g;
  return nullptr;
}

// Null when there is no manager or it has no hand; the guides then run without a pointer.
shared_ui::HandCursor* MainMenuFtueStep::RunnerHand() {
  shared_ui::FTUEManager* m = ftueManager();
  return m ? m->ftueHand.Get() : nullptr;
}

static bool GuidedWeaponUnlocked() {
  // A setting that was never written reads as 0, so a new player counts as not unlocked.
  return engine::Engine::Current().settings().GetInt(MainMenuFtueEquipWeapon::weaponUnlockedStr, 0) != 0;
}

// ---------------------------------------------------------------- the weapons tab

void MainMenuFtueTouchWeaponTab::OnEnable() {
  // The original parents are noted here, before Guide moves the blocker and the hand under the tab
  // button. SwitchToWeaponsTab needs them to put both back.
  if (GameObject* blocker = inputDenierBackground.Get())
    if (engine::Transform* p = blocker->transform().parent()) blockerParent_ = &p->gameObject();
  if (shared_ui::HandCursor* hand = RunnerHand())
    if (engine::Transform* p = hand->transform().parent()) handParent_ = &p->gameObject();
}

engine::Routine MainMenuFtueTouchWeaponTab::Guide() {
  if (GuidedWeaponUnlocked()) {
    StopSequence();
    co_return;
  }
  shared_ui::HandCursor* hand = RunnerHand();
  GameObject* handObject = hand ? &hand->gameObject() : nullptr;
  Show(inputDenierBackground, true);
  Show(backgroundImage, true);
  Show(backgroundImageMask, true);
  if (handObject) handObject->SetActive(false);
  Show(weaponTabButton, false);
  Show(textDialog, false);
  Show(textTapOnWeaponMenu, false);

  GameObject* tab = FindInScene(kFtueWeaponTabButtonName);
  if (!tab) {
    engine::log::Error(std::string("main-menu guidance: no '") + kFtueWeaponTabButtonName + "' to point at");
    StopSequence();
    co_return;
  }
  tabButton_ = tab;
  // The real tab stops reacting while the step's copy lies on it. tabButton_ remembers it so that
  // SwitchToWeaponsTab can turn it on again.
  SetInteractable(tab, false);
  Reparent(ObjectOf(backgroundImageMask), tab, false);
  Reparent(ObjectOf(weaponTabButton), tab, false);
  GameObject* blocker = inputDenierBackground.Get();
  // The blocker keeps its world placement while changing parent, then goes first among the tab's
  // children, ahead of the copy and the hand.
  Reparent(blocker, tab, true);
  if (blocker) blocker->transform().SetAsFirstSibling();
  Reparent(handObject, tab, false);
  if (handObject) handObject->transform().SetLocalPosition({0, 0, 0});
  if (GameObject* target = FindInScene(kFtueBackgroundImageTargetName)) {
    GameObject* background = ObjectOf(backgroundImage);
    Reparent(background, target, false);
    Stretch(background);
    if (background) background->transform().SetAsFirstSibling();
  }

  // Once the layout has settled: the blocker centred on the screen from the tab button.
  engine::Ref<GameObject> blockerRef(blocker), tabRef(tab);
  // The objects are looked up again when the delay is over, because they may be gone by then. On a
  // 1080 x 1920 screen with the tab at (200, 100), the blocker's anchored position becomes (540 -
  // 200, 960 - 100) = (340, 860).
  StartRoutine(framework::Helper::InvokeAction(
      [blockerRef, tabRef] {
        GameObject* b = blockerRef.Get();
        GameObject* t = tabRef.Get();
        if (!b || !t) return;
        engine::Engine& e = engine::Engine::Current();
        const engine::Vector3 at = t->transform().position();
        engine::ui::EnsureRectTransform(*b).SetAnchoredPosition(
            {static_cast<float>(e.screenWidth / 2) - at.x, static_cast<float>(e.screenHeight / 2) - at.y});
      },
      kBlockerPlacementDelay));

  if (blocker) blocker->transform().SetLocalScale(blocker->transform().localScale() * 2.f);
  SetAlpha(backgroundImage, 0);
  if (auto* t = textDialog.Get()) t->SetAlpha(0);
  if (auto* t = textTapOnWeaponMenu.Get()) t->SetAlpha(0);
  SetAlpha(buttonMask, 0);
  if (engine::ui::Button* copy = weaponTabButton.Get()) {
    engine::Ref<MainMenuFtueTouchWeaponTab> self(this);
    // The listener reaches the step through a Ref and does nothing if the step can no longer be
    // found.
    copy->onClick.AddListener([self] {
      if (auto* s = self.Get()) s->SwitchToWeaponsTab();
    });
  }
  // A tween still running on the hand would keep moving it away from the place it was just given.
  if (handObject) engine::KillTweens(handObject->transform());
  ImageFade(backgroundImage.Get(), backgroundFadeInTargetAlpha, backgroundFadeInSpeed, backgroundFadeEndDelayTime,
            [this] { backgroundFadeDone_ = true; });
  {
    engine::WaitUntil faded([this] { return backgroundFadeDone_; });
    co_await faded;
  }
  SetAlpha(buttonMask, 1);
  // The hand and the copy appear only after the fade, so the player is not invited to press before
  // the screen is dark.
  if (handObject) {
    handObject->SetActive(true);
    PointFrom(handObject, 20);
  }
  Show(weaponTabButton, true);
  if (engine::ui::Button* copy = weaponTabButton.Get()) copy->SetInteractable(true);
  // Now the press: SwitchToWeaponsTab ends the step.
  engine::WaitUntil pressed([this] { return pressed_; });
  co_await pressed;
}

void MainMenuFtueTouchWeaponTab::SwitchToWeaponsTab() {
  // The flag is set before the event is raised, so a second press, or a call made from one of the
  // event's listeners, returns here and the step ends only once.
  if (pressed_) return;
  pressed_ = true;
  if (onWeaponTabSwitch) onWeaponTabSwitch->Raise();
  // Ends Guide, which may be waiting for the press, together with any fade or delayed blocker
  // placement still pending. Otherwise the placement could move the blocker after it has gone back
  // to its parent.
  StopAllRoutines();
  shared_ui::HandCursor* hand = RunnerHand();
  GameObject* handObject = hand ? &hand->gameObject() : nullptr;
  Show(weaponTabButton, false);
  if (handObject) handObject->SetActive(false);
  Show(textDialog, false);
  Show(textTapOnWeaponMenu, false);
  Show(backgroundImage, false);
  Show(backgroundImageMask, false);
  Show(inputDenierBackground, false);
  if (GameObject* blocker = inputDenierBackground.Get(); blocker && blockerParent_) {
    Reparent(blocker, blockerParent_.Get(), true);
    blocker->transform().SetAsFirstSibling();
  }
  Reparent(ObjectOf(weaponTabButton), &gameObject(), false);
  Reparent(ObjectOf(backgroundImage), &gameObject(), false);
  // The hand belongs to the manager and the map-start step uses it too, so both its parent and the
  // 120 degree turn from PointFrom are undone here.
  if (handObject && handParent_) {
    Reparent(handObject, handParent_.Get(), false);
    handObject->transform().SetLocalEulerAngles({0, 0, 0});
  }
  SetInteractable(tabButton_.Get(), true);
  StopSequence();
}

void MainMenuFtueTouchWeaponTab::DeactivateWeaponButton() {
  Show(weaponTabButton, false);
  pressed_ = true;
}

// ---------------------------------------------------------------- the first weapon

void MainMenuFtueEquipWeapon::Awake() {
  engine::Ref<MainMenuFtueEquipWeapon> self(this);
  // Ties a copy to its handler. The handler runs first and the haptic follows, and a copy missing
  // from the scene is skipped.
  auto wire = [&](const engine::Ref<engine::ui::Button>& copy, void (MainMenuFtueEquipWeapon::*press)()) {
    if (engine::ui::Button* b = copy.Get())
      b->onClick.AddListener([self, press] {
        if (auto* s = self.Get()) {
          (s->*press)();
          Selection();
        }
      });
  };
  wire(buttonCard, &MainMenuFtueEquipWeapon::OnCardClicked);
  wire(buttonUnlock, &MainMenuFtueEquipWeapon::OnUnlockClicked);
  wire(buttonEquip, &MainMenuFtueEquipWeapon::OnEquipClicked);
  wire(buttonJourneyTab, &MainMenuFtueEquipWeapon::OnJourneyTabClicked);
}

void MainMenuFtueEquipWeapon::OnCardClicked() {
  // A press only records itself and raises the channel; Guide does the moving on. The flags are
  // never cleared, so it does not matter whether the real screen answers inside Raise or some
  // frames later.
  weaponCardClicked = true;
  if (onCardButtonClicked) onCardButtonClicked->Raise();
}
void MainMenuFtueEquipWeapon::OnUnlockClicked() {
  weaponCardUnlocked = true;
  if (onUnlockButtonClicked) onUnlockButtonClicked->Raise();
}
void MainMenuFtueEquipWeapon::OnEquipClicked() {
  weaponCardEquipped = true;
  if (onEquipButtonClicked) onEquipButtonClicked->Raise();
}
void MainMenuFtueEquipWeapon::OnJourneyTabClicked() {
  journeyTabClicked = true;
  if (onJourneyButtonClicked) onJourneyButtonClicked->Raise();
}

void MainMenuFtueEquipWeapon::PlaceOver(engine::ui::Button* copy, GameObject* target, const char* controlName) {
  if (!copy || !target) return;
  // If the control is not found, the copy stays where the scene put it.
  if (GameObject* control = FindDeep(*target, controlName)) Cover(&copy->gameObject(), control);
}

void MainMenuFtueEquipWeapon::HandAt(GameObject* target) {
  engine::ui::Image* hand = handImage.Get();
  if (!hand) return;
  hand->gameObject().SetActive(true);
  // Without a target the hand is still shown, at the place where it last stood.
  if (target) hand->transform().SetPosition(target->transform().position());
}

engine::Routine MainMenuFtueEquipWeapon::Guide() {
  if (GuidedWeaponUnlocked()) {
    // The unlock was answered before a restart: only the equip is left to send.
    OnEquipClicked();
    StopSequence();
    co_return;
  }
  Show(backgroundInputDenier, true);
  // The loops take the addresses of the members, so they work on the Refs themselves. Everything
  // starts hidden whatever state the scene left it in, and the phases below turn pieces on one by
  // one.
  for (auto* image : {&backgroundImage, &backgroundSmallMaskImage, &backgroundMediumMaskImage,
                      &backgroundLargeMaskImage, &backgroundCharacterMasked, &backgroundCharacterMask, &handImage,
                      &backgroundJourneyTabMask})
    Show(*image, false);
  for (auto* copy : {&buttonCard, &buttonUnlock, &buttonEquip, &buttonJourneyTab}) Show(*copy, false);

  GameObject* cardObject = FindInScene(kFtueWeaponCardName);
  card_ = cardObject ? cardObject->GetComponent<WeaponStore>() : nullptr;
  // Catches both a missing card object and one without a WeaponStore, since either leaves card_
  // empty.
  if (!card_) {
    engine::log::Error(std::string("main-menu guidance: no weapon card '") + kFtueWeaponCardName + "'");
    StopSequence();
    co_return;
  }
  if (GameObject* backs = FindDeep(*cardObject, "Backgrounds")) {
    Cover(ObjectOf(backgroundSmallMaskImage), FindDeep(*backs, "Background_Small"));
    Cover(ObjectOf(backgroundMediumMaskImage), FindDeep(*backs, "Background_Medium"));
    Cover(ObjectOf(backgroundLargeMaskImage), FindDeep(*backs, "Background_Large"));
  }
  SetAlpha(backgroundImage, 0);
  SetAlpha(handImage, 1);
  backgroundTarget_ = FindInScene(kFtueBackgroundImageTargetName);
  blockerHolder_ = FindInScene(kFtueInputDenierHolderName);
  if (GameObject* mask = ObjectOf(backgroundJourneyTabMask))
    if (engine::Transform* p = mask->transform().parent()) journeyMaskParent_ = &p->gameObject();
  shopTab_ = FindInScene(kFtueShopButtonWeaponPageName);
  journeyTab_ = FindInScene(kFtueJourneyButtonWeaponPageName);
  weaponTab_ = FindInScene(kFtueWeaponButtonWeaponPageName);
  // The real footer buttons are off for the whole step. They are kept in members because Finish, a
  // separate method, has to turn the same three on again.
  for (auto* t : {&shopTab_, &journeyTab_, &weaponTab_}) SetInteractable(t->Get(), false);
  GameObject* blocker = ObjectOf(backgroundInputDenier);
  Reparent(blocker, blockerHolder_.Get(), false);
  Stretch(blocker);
  if (onWeaponTabSwitch) onWeaponTabSwitch->Raise();
  // The callback only sets a flag, so the wait below works whether the scroll ends at once or
  // after several frames.
  card_->SetScrollPosition(2, [this] { scrollDone = true; }, 0.5f, false, true);

  {
    engine::WaitUntil scrolled([this] { return scrollDone; });
    co_await scrolled;
  }
  Show(backgroundImage, true);
  ImageFade(backgroundImage.Get(), backgroundFadeInTargetAlpha, backgroundFadeInSpeed, backgroundFadeEndDelayTime,
            [this] { backgroundFadeDone = true; });
  {
    engine::WaitUntil faded([this] { return backgroundFadeDone; });
    co_await faded;
  }

  // Tap the card.
  Show(backgroundSmallMaskImage, true);
  // The order matters: the copy is laid over the real control, the hand's target over the copy,
  // and the hand goes to that target, each step reading the place set by the one before. The copy
  // is shown last, so it never appears at its old place.
  PlaceOver(buttonCard.Get(), cardObject, kCardMainButtonName);
  Cover(handTargetCard.Get(), ObjectOf(buttonCard));
  HandAt(handTargetCard.Get());
  Show(buttonCard, true);
  {
    // Both halves are needed. After the press weaponCardClicked is true, but the guide stays here
    // until OnCardClickResponse sets the other flag; going on earlier would look for the unlock
    // control on a card that has not reacted yet.
    engine::WaitUntil tapped([this] { return weaponCardClicked && weaponCardClickResponseReceived; });
    co_await tapped;
  }

  // Unlock it.
  Show(buttonCard, false);
  // The mask changes with the phase: small for the tap, medium for the unlock, large for the
  // equip. The old one is hidden first so that only one is open at a time.
  Show(backgroundSmallMaskImage, false);
  Show(backgroundMediumMaskImage, true);
  PlaceOver(buttonUnlock.Get(), cardObject, kCardUnlockName);
  Cover(handTargetUnlock.Get(), ObjectOf(buttonUnlock));
  Show(buttonUnlock, true);
  HandAt(handTargetUnlock.Get());
  {
    engine::WaitUntil unlocked([this] { return weaponCardUnlocked && weaponCardUnlockResponseReceived; });
    co_await unlocked;
  }

  // Equip it.
  engine::Engine::Current().settings().SetInt(weaponUnlockedStr, 1);
  Show(buttonUnlock, false);
  Show(backgroundMediumMaskImage, false);
  Show(backgroundLargeMaskImage, true);
  PlaceOver(buttonEquip.Get(), cardObject, kCardEquipName);
  Cover(handTargetEquip.Get(), ObjectOf(buttonEquip));
  Show(buttonEquip, true);
  HandAt(handTargetEquip.Get());
  {
    engine::WaitUntil equipped([this] { return weaponCardEquipped && weaponCardEquipResponseReceived; });
    co_await equipped;
  }

  // The hero with the weapon in a spotlight.
  Show(backgroundLargeMaskImage, false);
  Show(handImage, false);
  Show(buttonEquip, false);
  Show(backgroundCharacterMasked, true);
  Show(backgroundCharacterMask, true);
  if (engine::ui::Image* masked = backgroundCharacterMasked.Get()) {
    engine::Ref<engine::ui::Image> maskedRef(masked);
    // Two fades in a row: the first one's callback starts the second, and the wait below looks
    // only at the flag set by the second.
    framework::FadeAnimations::ImageFade(*masked, 1, 0, 10, 1.5f, [this, maskedRef] {
      characterMaskFadeDone = true;
      if (engine::ui::Image* m = maskedRef.Get())
        framework::FadeAnimations::ImageFade(*m, 0, 0.8f, 10, 0, [this] { characterMaskFadeOutDone = true; });
    });
  } else {
    // Without the image no fade will ever set these flags, so they are set here to let the wait
    // below pass.
    characterMaskFadeDone = characterMaskFadeOutDone = true;
  }
  {
    engine::WaitUntil shown([this] { return characterMaskFadeOutDone; });
    co_await shown;
  }

  // Back to the journey tab.
  Show(backgroundCharacterMasked, false);
  Show(backgroundCharacterMask, false);
  Show(handImage, true);
  Show(backgroundJourneyTabMask, true);
  Show(buttonJourneyTab, true);
  Reparent(ObjectOf(backgroundImage), backgroundTarget_.Get(), false);
  // The mask, the copy and the hand's target become children of the real journey tab, so they
  // follow it if the layout moves. The copy fills the tab, and the target sits at its origin.
  if (GameObject* journey = journeyTab_.Get()) {
    Reparent(ObjectOf(backgroundJourneyTabMask), journey, false);
    GameObject* copy = ObjectOf(buttonJourneyTab);
    Reparent(copy, journey, false);
    Stretch(copy);
    if (GameObject* target = handTargetJourneyButtonTransform.Get()) {
      Reparent(target, journey, false);
      target->transform().SetLocalPosition({0, 0, 0});
    }
  }
  if (engine::ui::Image* hand = handImage.Get()) {
    // The hand is placed before it is turned, because HandAt sets an absolute position and would
    // wipe out the shift of -10 made by PointFrom.
    HandAt(handTargetJourneyButtonTransform.Get());
    PointFrom(&hand->gameObject(), -10);
  }
  {
    // Unlike the three waits before it, this one ends on the press alone.
    engine::WaitUntil back([this] { return journeyTabClicked; });
    co_await back;
  }
  Finish();
}

void MainMenuFtueEquipWeapon::Finish() {
  if (onJourneyButtonClicked) onJourneyButtonClicked->Raise();
  // Undoes the disabling done in Guide; without it the footer would stay dead after the guidance.
  for (auto* t : {&shopTab_, &journeyTab_, &weaponTab_}) SetInteractable(t->Get(), true);
  // These pieces were moved under objects of the real screen, so they return to the step itself.
  // Reparent skips those that are missing.
  for (GameObject* g : {ObjectOf(backgroundJourneyTabMask), ObjectOf(buttonJourneyTab), ObjectOf(backgroundImage),
                        handTargetJourneyButtonTransform.Get()})
    Reparent(g, &gameObject(), false);
  if (GameObject* blocker = ObjectOf(backgroundInputDenier)) {
    // The blocker goes to the step's parent, becoming a sibling of the step and first in line, and
    // is then switched off.
    if (engine::Transform* p = transform().parent()) Reparent(blocker, &p->gameObject(), false);
    blocker->transform().SetAsFirstSibling();
    blocker->SetActive(false);
  }
  for (auto* image : {&backgroundImage, &backgroundSmallMaskImage, &backgroundMediumMaskImage,
                      &backgroundLargeMaskImage, &handImage, &backgroundJourneyTabMask})
    Show(*image, false);
  for (auto* copy : {&buttonCard, &buttonUnlock, &buttonEquip, &buttonJourneyTab}) Show(*copy, false);
  if (engine::ui::Image* hand = handImage.Get()) hand->transform().SetLocalEulerAngles({0, 0, 0});
  StopSequence();  // ends the guide routine this runs in
}

// ---------------------------------------------------------------- the map's start

engine::Routine MainMenuFtueStartMap::Guide() {
  shared_ui::HandCursor* hand = RunnerHand();
  GameObject* handObject = hand ? &hand->gameObject() : nullptr;
  Show(inputDenierBackground, true);
  Show(backgroundImage, true);
  Show(backgroundImageMask, true);
  if (handObject) handObject->SetActive(false);
  Show(startMapButton, false);
  GameObject* start = FindInScene(kFtueStartButtonName);
  if (!start) {
    engine::log::Error(std::string("main-menu guidance: no '") + kFtueStartButtonName + "' to point at");
    // The overlay was already turned on above. Left active, it would keep blocking the menu with
    // no copy to press.
    Show(inputDenierBackground, false);
    Show(backgroundImage, false);
    Show(backgroundImageMask, false);
    StopSequence();
    co_return;
  }
  Stretch(inputDenierBackground.Get());
  SetAlpha(backgroundImage, 0);
  if (engine::ui::Button* copy = startMapButton.Get()) {
    engine::Ref<MainMenuFtueStartMap> self(this);
    // OnStartMap only sets a flag. The loop near the end of Guide checks it every frame, so the
    // clean-up runs in the coroutine and not inside the button's click callback.
    copy->onClick.AddListener([self] {
      if (auto* s = self.Get()) s->OnStartMap();
    });
  }
  if (handObject) engine::KillTweens(handObject->transform());
  ImageFade(backgroundImage.Get(), backgroundFadeInTargetAlpha, backgroundFadeInSpeed, backgroundFadeEndDelayTime,
            [this] { backgroundFadeDone = true; });
  {
    engine::WaitUntil faded([this] { return backgroundFadeDone; });
    co_await faded;
  }
  GameObject* copy = ObjectOf(startMapButton);
  // The start button's place is read after the fade, so layout changes made in the meantime are
  // taken into account. Nothing gets a new parent in this step, which is why hiding the pieces is
  // enough at the end.
  Cover(copy, start);
  Cover(ObjectOf(backgroundImageMask), start);
  Cover(handTargetTransform.Get(), start);
  if (handObject) {
    handObject->SetActive(true);
    if (GameObject* target = handTargetTransform.Get()) handObject->transform().SetPosition(target->transform().position());
  }
  Show(startMapButton, true);
  while (!startButtonPressed) co_await engine::NextFrame();

  Show(startMapButton, false);
  if (handObject) handObject->SetActive(false);
  Show(backgroundImage, false);
  Show(backgroundImageMask, false);
  Show(inputDenierBackground, false);
  // The overlay is already hidden when listeners hear of the start. The milestone follows the
  // event and is left out when there is no attribution manager.
  if (onStartMap) onStartMap->Raise();
  if (auto* attribution = services::AttributionEventManager::Instance()) attribution->TutorialCompletedAttributionEvent();
  StopSequence();
}

engine::Routine MainMenuDummySequence::Guide() {
  // Waits a frame so that the sequence does not end within the same call that started it.
  co_await engine::NextFrame();
  StopSequence();
}

}  // namespace menu
