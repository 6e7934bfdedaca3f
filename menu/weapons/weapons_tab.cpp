/*
 * Builds the weapons tab of the menu as a tree of objects and components. BuildWeaponsTab makes
 * the hero's stage first, then the info card, the scrolling weapon list with one card per usable
 * weapon, and last the popups. The pieces meet through references set here and through named event
 * channels: an equip event raised by a card comes back to a listener on the page, which updates
 * hero, camera and info card. After the build, the small components defined here keep the stage's
 * camera on its target and restart the hero's cycle when the stage is shown.
 */
#include "menu/weapons/weapons_tab.h"

#include <memory>

#include "battle/weapon_store_data_list.h"
#include "engine/anim/animator.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/path/camera.h"
#include "engine/path/smooth_path.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/events/base_game_event_listener.h"
#include "framework/events/game_event_channels.h"
#include "framework/ui/i_panel.h"
#include "menu/effects/upgrade_arrow_animation.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "menu/menu_screen.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/character_equip_weapon.h"
#include "menu/weapons/gem_panel.h"
#include "menu/weapons/gem_panel_opener.h"
#include "menu/weapons/menu_hero.h"
#include "menu/weapons/weapon_card_ui.h"
#include "menu/weapons/weapon_display_panel.h"
#include "menu/weapons/weapon_info_card.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui::build;

namespace {

// BuildCard names the object at stateElements[i] with entry i, then finds it again by the number
// of its WeaponElement, so this order has to follow the enum. A missing entry still compiles and
// leaves a null name at the end, while one too many does not compile.
constexpr const char* kElementNames[kWeaponElementCount] = {
    "BackgroundSmall", "BackgroundMedium", "BackgroundLarge", "OutlineEquippedSmall", "OutlineEquippedMedium",
    "OutlineEquippedLarge", "EquippedIconSmall", "EquippedIconLarge", "LockVisuals", "LockBackgroundSmall",
    "LockBackgroundLarge", "MainButton", "UnlockButton", "UpgradeButton", "EquipButton", "EquipButtonForMedium",
    "BuyButton", "UnlockButtonOn", "UnlockButtonOff", "UpgradeButtonOn", "UpgradeButtonOff", "EquipButtonOn",
    "EquipButtonOff", "EquipButtonForMediumOn", "EquipButtonForMediumOff", "RayCastTargetSmall",
    "RayCastTargetMedium", "RayCastTargetLarge", "GlowBackgroundMedium", "GlowBackgroundLarge", "BlueprintFillbar",
    "BlueprintFillbarUpgradeArrow", "BlueprintFillbarCardSprite", "BlueprintFillbarAmountText",
    "BlueprintFillbarMaxLevelText", "LevelText"};

// List rows are 320 high, so a card height of 300 leaves 20 between neighbours. A taller card
// needs the row numbers in BuildWeaponsTab changed with it.
constexpr Vector2 kCardSize{1000, 300};

// The menu's own gem popup as the gem offer, until the shop connects its offers.
class OwnGemPanelOffers final : public IWeaponOffers {
 public:
  // Set by BuildGemPanel on each build, so the offer hands out the panel of the menu built last.
  engine::Ref<GemPanel> panel;
  framework::IPanel* GemPromptPanel() override { return panel.Get(); }
  framework::IPanel* LegendaryWeaponPanel() override { return nullptr; }
  bool LegendaryWeaponGranted() override { return false; }
};

// The hero's animator: one looping state per phase of its cycle, each loop ending with the
// event that counts it.
constexpr const char* kHeroAttackingState = "Attacking";
// Used both as the event name in the clips and as the name listened for. The two must match, or
// finished loops go uncounted.
constexpr const char* kHeroLoopEvent = "IncreaseLoopCount";

// Builds a ring of three states: Attacking to Idle to Prepared and back to Attacking. Each has one
// way out, taken on its own trigger. Nothing here sets a trigger: the loops are only reported to
// the cycle, and a state goes on looping until its trigger is set.
void BuildHeroAnimator(engine::Animator& animator, WeaponMenuCharacterAnimation& cycle) {
  using engine::AnimatorConditionMode;
  using engine::AnimatorControllerParameterType;
  for (const char* trigger : {WeaponMenuCharacterAnimation::TriggerAttackingToIdle,
                              WeaponMenuCharacterAnimation::TriggerIdleToPrepared,
                              WeaponMenuCharacterAnimation::TriggerPreparedToAttacking})
    animator.AddParameter(trigger, AnimatorControllerParameterType::Trigger);
  struct Phase {
    const char* state;
    const char* clip;
    float length;
    const char* next;
    const char* trigger;
  };
  // Each row holds a state, its clip and length, the state that follows and the trigger leading
  // there. The next names must match state names in this table. A new phase needs a row, a changed
  // next in the row before it, and its trigger in the parameter list above.
  const Phase phases[] = {
      {kHeroAttackingState, "HeroAttack", 1.0f, "Idle", WeaponMenuCharacterAnimation::TriggerAttackingToIdle},
      {"Idle", "HeroIdle", 1.5f, "Prepared", WeaponMenuCharacterAnimation::TriggerIdleToPrepared},
      {"Prepared", "HeroPrepared", 1.2f, kHeroAttackingState, WeaponMenuCharacterAnimation::TriggerPreparedToAttacking},
  };
  for (const Phase& p : phases) {
    engine::AnimationEvent loopEnd;
    // The event sits at the clip's full length, so one pass counts once: at 1.0 for the attack,
    // 1.5 for idle and 1.2 for prepared.
    loopEnd.time = p.length;
    loopEnd.functionName = kHeroLoopEvent;
    animator.AddState(p.state, engine::AnimationClip{p.clip, p.length, true, {loopEnd}});
    animator.AddTransition({p.state, p.next, {{AnimatorConditionMode::If, p.trigger, 0}}, false, 1});
  }
  animator.SetDefaultState(kHeroAttackingState);
  engine::Ref<WeaponMenuCharacterAnimation> ref(&cycle);
  // The listener holds a reference and checks it on each event, so a loop that ends when the cycle
  // component is gone, inactive or disabled is not counted.
  animator.AddEventListener(kHeroLoopEvent, [ref](const engine::AnimationEvent&) {
    if (WeaponMenuCharacterAnimation* c = ref.Get(); c && c->isActiveAndEnabled()) c->IncreaseLoopCount();
  });
}

// The stage's camera stands on the camera target that CharacterCameraDistance moves along the
// camera path, and looks at the hero. It is not tagged as the main camera: the interface's
// screen points are not taken through it.
class StageCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target, lookAt;
  // Position comes first and the direction is taken from that same point, so both belong to the
  // same frame's target. Without a target the camera stays where it is; without a hero it moves
  // but keeps its rotation.
  void LateUpdate() override {
    engine::GameObject* t = target.Get();
    if (!t) return;
    const engine::Vector3 at = t->transform().position();
    transform().SetPosition(at);
    if (engine::GameObject* hero = lookAt.Get()) {
      const engine::Vector3 d = hero->transform().position() - at;
      // A direction of almost no length gives no usable rotation. The limit is on the squared
      // length, so 1e-10 means a distance of 0.00001; at or below it the last rotation stays.
      if (d.SqrMagnitude() > 1e-10f) transform().SetRotation(engine::Quaternion::LookRotation(d));
    }
  }
};

// Each time the stage shows: the hero's cycle starts again at its attacking phase (its
// counters do), and the camera frames the weapon equipped meanwhile.
class StageShown : public engine::Component {
 public:
  engine::Ref<engine::Animator> heroAnimator;
  engine::Ref<CharacterCameraDistance> distance;
  // Both references are filled in after the component is added to the stage, so each is checked
  // before use.
  void OnEnable() override {
    if (engine::Animator* a = heroAnimator.Get()) {
      // Triggers are cleared before Play. One left set from the last showing could otherwise move
      // the hero straight out of the attacking state.
      for (const char* trigger : {WeaponMenuCharacterAnimation::TriggerAttackingToIdle,
                                  WeaponMenuCharacterAnimation::TriggerIdleToPrepared,
                                  WeaponMenuCharacterAnimation::TriggerPreparedToAttacking})
        a->ResetTrigger(trigger);
      a->Play(kHeroAttackingState);
    }
    // The equip listener in BuildWeaponsTab skips the camera while the stage is hidden. This call
    // catches up on such a change.
    if (CharacterCameraDistance* d = distance.Get(); d && d->isActiveAndEnabled()) d->ChangeTargetPosition();
  }
};

// One price button variant: the button, its price text, and (for the short-of-something
// variants) the gem offer opener.
engine::ui::Button& PriceButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Ref<engine::ui::Text>& price, WeaponStore* store, bool opener) {
  GameObject& g = Rect(parent, name, {0.85f, 0.3f}, {0, 0}, {260, 110});
  engine::ui::Button& b = MakeButton(g, sprite);
  // The new label is handed back through the price parameter, so the caller's field on the store
  // is filled as a side effect of making the button.
  price = &Label(g, "Price", "0", {0.6f, 0.5f}, {0, 0}, {200, 100}, 44);
  if (opener) g.AddComponent<GemPanelOpener>()->weaponStore = store;
  return b;
}

// Builds one card inside its slot. The order matters: the store comes first because the listeners
// and buttons refer to it, the element objects come before anything that fetches them with el(),
// and the press components come last because they are put on the buttons found at that point.
void BuildCard(GameObject& slot, const std::shared_ptr<battle::WeaponStoreData>& data,
               const std::shared_ptr<battle::WeaponInGameStatData>& stats, int index,
               const std::shared_ptr<framework::VoidEvent>& onEquipped) {
  GameObject& card = Rect(slot, WeaponCardName(data->weaponName), {0.5f, 0.5f}, {0, 0}, kCardSize);
  auto* handler = card.AddComponent<WeaponStateHandler>();
  auto* store = card.AddComponent<WeaponStore>();
  store->weaponStoreData = data;
  store->weaponInGameStatData = stats;
  store->weaponStateHandler = handler;
  // The weapon's position in the asset list, not a count of cards built. If entry 1 is skipped,
  // the card for entry 2 still has index 2.
  store->scrollIndex = index;
  store->OnEquippedEvent = onEquipped;
  store->onNotificationUpdate =
      framework::GameEventChannels::Get<framework::VoidEvent>(framework::kNotificationUpdateChannel);
  using framework::GameEventChannels;
  using framework::VoidEvent;
  // These three are the channels the store is given to answer on. The listeners below use three
  // others, the clicked channels, so the guidance's presses and the card's answers do not mix.
  store->onFtueCardClickResponse = GameEventChannels::Get<VoidEvent>(framework::kFtueCardClickResponseChannel);
  store->onFtueUnlockClickResponse = GameEventChannels::Get<VoidEvent>(framework::kFtueUnlockClickResponseChannel);
  store->onFtueEquipClickResponse = GameEventChannels::Get<VoidEvent>(framework::kFtueEquipClickResponseChannel);
  // The guidance's presses on its copies reach the card (only the guided weapon's answers).
  {
    engine::Ref<WeaponStore> self(store);
    // Adds one listener component per channel and ties it to a member function of the store. The
    // reference is checked at each event, so an event that comes after the store is gone does
    // nothing.
    auto listen = [&](const char* channel, void (WeaponStore::*answer)()) {
      auto* l = card.AddComponent<framework::VoidListener>();
      l->gameEvent = GameEventChannels::Get<VoidEvent>(channel);
      l->eventResponse.AddListener([self, answer](const framework::Void&) {
        if (WeaponStore* s = self.Get()) (s->*answer)();
      });
    };
    listen(framework::kFtueCardClickedChannel, &WeaponStore::OnFtueCardClickResponse);
    listen(framework::kFtueUnlockClickedChannel, &WeaponStore::OnFtueUnlockClickResponse);
    listen(framework::kFtueEquipClickedChannel, &WeaponStore::OnFtueEquipClickResponse);
  }

  WeaponElements& e = store->stateElements;
  // Every element is a card-sized object at the card's centre, so they all overlap, and anchors
  // inside any of them read as positions on the whole card.
  for (int i = 0; i < kWeaponElementCount; ++i) {
    GameObject& g = Rect(card, kElementNames[i], {0.5f, 0.5f}, {0, 0}, kCardSize);
    e[static_cast<std::size_t>(i)] = &g;
  }
  // Dereferences without a check, which holds because the loop above has filled every entry. Calls
  // must stay below that loop.
  auto el = [&](WeaponElement w) -> GameObject& { return *e[static_cast<int>(w)].Get(); };
  // Elements that some states leave as they are start hidden.
  for (WeaponElement w : {WeaponElement::buyButton, WeaponElement::unlockButtonOff, WeaponElement::upgradeButtonOff,
                          WeaponElement::blueprintFillbarUpgradeArrow})
    el(w).SetActive(false);
  // The tap area behind everything else of the card.
  store->mainButton = &MakeButton(el(WeaponElement::mainButton), "weapon_card_tap");
  engine::Ref<WeaponStore> ref(store);
  store->mainButton->onClick.AddListener([ref] {
    // The state handler gets the press before the haptic runs. Without a handler the haptic still
    // plays.
    if (WeaponStore* s = ref.Get()) {
      if (WeaponStateHandler* h = s->StateHandler()) h->OnButtonMainPressed();
      s->MainButtonHaptic();
    }
  });
  // Its place in the name list puts the tap area after the backgrounds, outlines and lock
  // pictures. Moving it to the first place keeps it from taking the presses meant for buttons on
  // the card.
  el(WeaponElement::mainButton).transform().SetSiblingIndex(0);
  // The three sizes start with the same sprite, whatever the weapon's rarity. The store keeps
  // references so the pictures can be changed later.
  store->backgroundSmallImageReference = &Picture(el(WeaponElement::backgroundSmall), "card_common");
  store->backgroundMediumImageReference = &Picture(el(WeaponElement::backgroundMedium), "card_common");
  store->backgroundLargeImageReference = &Picture(el(WeaponElement::backgroundLarge), "card_common");
  for (WeaponElement w : {WeaponElement::backgroundSmall, WeaponElement::backgroundMedium,
                          WeaponElement::backgroundLarge})
    el(w).GetComponent<engine::ui::Image>()->SetRaycastTarget(false);

  // Where the guidance's masks go for the card's small, medium and large looks.
  GameObject& looks = Rect(card, "Backgrounds", {0.5f, 0.5f}, {0, 0}, kCardSize);
  for (const char* look : {"Background_Small", "Background_Medium", "Background_Large"})
    Rect(looks, look, {0.5f, 0.5f}, {0, 0}, kCardSize).AddComponent<FtueMaskRectTracker>();

  GameObject& info = Rect(card, "Info", {0.5f, 0.5f}, {0, 0}, kCardSize);
  // The weapon's sprite is the only part of the info group taken from the data here. Name, power,
  // length and skill start empty.
  store->weaponImage = &Picture(Rect(info, "WeaponImage", {0.15f, 0.5f}, {0, 0}, {220, 220}), data->weaponSprite);
  store->weaponImage->SetRaycastTarget(false);
  store->weaponNameText = &Label(info, "Name", "", {0.45f, 0.8f}, {0, 0}, {400, 70}, 52);
  store->weaponPowerText = &Label(info, "Power", "", {0.45f, 0.55f}, {0, 0}, {400, 60}, 40);
  store->weaponLengthText = &Label(info, "Length", "", {0.45f, 0.35f}, {0, 0}, {400, 60}, 40);
  store->skillImage = &Picture(Rect(info, "Skill", {0.3f, 0.2f}, {0, 0}, {70, 70}), "");
  store->skillImage->SetRaycastTarget(false);
  store->weaponLevelText = &Label(el(WeaponElement::levelText), "Text", "Lv.1", {0.15f, 0.12f}, {0, 0}, {200, 60});
  GameObject& bar = el(WeaponElement::blueprintFillbar);
  store->blueprintFillbar = &Picture(Rect(bar, "Fill", {0.45f, 0.1f}, {0, 0}, {360, 40}), "bar_fill");
  store->blueprintFillbar->SetRaycastTarget(false);
  // The amount text and the MAX LEVEL text lie at the same spot over the bar. They belong to
  // separate elements so that a state can show one without the other.
  store->weaponBlueprintText =
      &Label(el(WeaponElement::blueprintFillbarAmountText), "Text", "0/0", {0.45f, 0.1f}, {0, 0}, {300, 40}, 32);
  Label(el(WeaponElement::blueprintFillbarMaxLevelText), "Text", "MAX LEVEL", {0.45f, 0.1f}, {0, 0}, {300, 40}, 32);
  store->blueprintUpgradeArrow = &Rect(el(WeaponElement::blueprintFillbarUpgradeArrow), "Arrow", {0.7f, 0.1f},
                                       {0, 0}, {50, 50});
  Picture(*store->blueprintUpgradeArrow.Get(), "upgrade_arrow").SetRaycastTarget(false);
  // The animation is on the inner arrow, while showing and hiding works on the element around it,
  // which starts hidden.
  store->blueprintUpgradeArrow->AddComponent<UpgradeArrowAnimation>()->animMoveY = 12;
  store->notificationIcon = &Rect(card, "Notification", {0.95f, 0.9f}, {0, 0}, {60, 60});
  Picture(*store->notificationIcon.Get(), "badge").SetRaycastTarget(false);
  store->notificationIcon->SetActive(false);

  // The three unlock variants share one anchor and size, so they lie on top of each other and only
  // one is meant to be seen at a time. The plain variant has no gem panel opener; the full
  // blueprint and disabled ones do. The upgrade variants below follow the same pattern.
  GameObject& unlock = el(WeaponElement::unlockButton);
  store->unlockButton =
      &PriceButton(unlock, kCardUnlockName, "button_unlock", store->unlockButtonEnabledPriceText, store, false);
  store->unlockButtonFullBlueprint = &PriceButton(unlock, "UnlockFullBlueprint", "button_unlock_gems",
                                                  store->unlockButtonFullBlueprintPriceText, store, true);
  store->unlockButtonDisabled = &PriceButton(unlock, "UnlockDisabled", "button_unlock_disabled",
                                             store->unlockButtonDisabledPriceText, store, true);
  GameObject& upgrade = el(WeaponElement::upgradeButton);
  store->upgradeButton =
      &PriceButton(upgrade, kCardUpgradeName, "button_upgrade", store->upgradeButtonEnabledPriceText, store, false);
  store->upgradeButtonFullBlueprint = &PriceButton(upgrade, "UpgradeFullBlueprint", "button_upgrade_gems",
                                                   store->upgradeButtonFullBlueprintPriceText, store, true);
  store->upgradeButtonDisabled = &PriceButton(upgrade, "UpgradeDisabled", "button_upgrade_disabled",
                                              store->upgradeButtonDisabledPriceText, store, true);
  store->equipButton = &TextButton(el(WeaponElement::equipButton), kCardEquipName, "button_equip", "EQUIP",
                                   {0.6f, 0.3f}, {0, 0}, {260, 110});
  store->equipMediumButton = &TextButton(el(WeaponElement::equipButtonForMedium), kCardEquipMediumName,
                                         "button_equip", "EQUIP", {0.85f, 0.3f}, {0, 0}, {260, 110});
  // Its element is hidden from the start, so the search for buttons at the end passes true to
  // reach inactive objects too. Otherwise this button would get no press component.
  store->buyButton =
      &TextButton(el(WeaponElement::buyButton), "Buy", "button_buy", "BUY", {0.85f, 0.3f}, {0, 0}, {260, 110});

  // The view is given the same objects as the store, so this block has to come after the store's
  // fields are set; earlier, it would take over empty references.
  auto* view = card.AddComponent<WeaponCardUI>();
  view->weaponNameText = store->weaponNameText;
  view->weaponLevelText = store->weaponLevelText;
  view->weaponPowerText = store->weaponPowerText;
  view->weaponLengthText = store->weaponLengthText;
  view->weaponIcon = store->weaponImage;
  view->weaponSkillIcon = store->skillImage;
  view->blueprintImage = store->blueprintFillbar;
  view->blueprintCard = &el(WeaponElement::blueprintFillbarCardSprite);
  view->blueprintLevelUpArrow = store->blueprintUpgradeArrow;
  view->blueprintBarFullFillColor = store->blueprintFillbarFullFillColor;
  view->blueprintBarPartialFillColor = store->blueprintFillbarPartialFillColor;

  // A press on any of the card's buttons is a press on the card (it ends a running scroll).
  for (engine::ui::Button* b : card.GetComponentsInChildren<engine::ui::Button>(true))
    b->gameObject().AddComponent<WeaponCardPress>()->card = store;
}

void BuildInfoCard(GameObject& page) {
  GameObject& g = Rect(page, "WeaponInfoCard", {0.5f, 0.86f}, {0, 0}, {1000, 260});
  auto* info = g.AddComponent<WeaponInfoCard>();
  GameObject& body = Rect(g, "Body", {0.5f, 0.5f}, {0, 0}, {1000, 260});
  Picture(body, "info_card_background").SetRaycastTarget(false);
  // The component sits on the outer object and its visible parts in the body, so hiding the listed
  // objects leaves the component's own object active.
  info->weaponInfoObjectList.emplace_back(&body);
  info->weaponNameLabel = &Label(body, "Name", "", {0.3f, 0.8f}, {0, 0}, {500, 70}, 56);
  info->powerLabel = &Label(body, "Power", "", {0.2f, 0.5f}, {0, 0}, {250, 60}, 40);
  info->lengthLabel = &Label(body, "Length", "", {0.45f, 0.5f}, {0, 0}, {250, 60}, 40);
  info->abilitySprite = &Picture(Rect(body, "Skill", {0.65f, 0.5f}, {0, 0}, {70, 70}), "");
  info->abilitySprite->SetRaycastTarget(false);
  info->skillLabel = &Label(body, "SkillName", "", {0.75f, 0.5f}, {0, 0}, {160, 60}, 36);
  info->fillBar = &Picture(Rect(body, "Fill", {0.35f, 0.18f}, {0, 0}, {500, 36}), "bar_fill");
  info->fillBar->SetRaycastTarget(false);
  // The blueprint count and the MAX LEVEL text share one spot. Their objects are kept rather than
  // their labels, so each can be switched on or off whole.
  info->blueprintLabel = &Label(body, "Blueprints", "", {0.35f, 0.18f}, {0, 0}, {300, 36}, 30).gameObject();
  info->maxLevelText = &Label(body, "MaxLevel", "MAX LEVEL", {0.35f, 0.18f}, {0, 0}, {300, 36}, 30).gameObject();
  info->blueprintCard = &Picture(Rect(body, "BlueprintCard", {0.08f, 0.18f}, {0, 0}, {50, 60}), "icon_blueprint").gameObject();
  info->upgradeArrow = &Rect(body, "UpgradeArrow", {0.62f, 0.18f}, {0, 0}, {50, 50});
  Picture(*info->upgradeArrow.Get(), "upgrade_arrow").SetRaycastTarget(false);
  info->upgradeArrow->AddComponent<UpgradeArrowAnimation>()->animMoveY = 12;
  engine::ui::Button& upgrade = TextButton(body, "InfoUpgradeButton", "button_upgrade", "", {0.87f, 0.25f}, {0, 0},
                                           {220, 100});
  info->upgradeButton = &upgrade;
  // The button is made with an empty caption, and that caption text becomes the price label. It
  // has to be fetched after TextButton has made it.
  info->priceText = upgrade.gameObject().GetComponentInChildren<engine::ui::Text>(true);
}

void BuildGemPanel(GameObject& popups) {
  GameObject& g = Fill(popups, kGemPanelName);
  // Switched off before the GemPanel is added, so the panel gets its references while the object
  // is inactive.
  g.SetActive(false);
  GameObject& overlay = Fill(g, "Overlay");
  Picture(overlay, "", engine::Color{0, 0, 0, 0.7f});
  auto* panel = g.AddComponent<GemPanel>();
  panel->overlayImage = &overlay;
  // The dark overlay is itself a button, and it is made before the holder so that it lies behind
  // it. Presses beside the holder land here.
  panel->backgroundButton = overlay.AddComponent<engine::ui::Button>();
  GameObject& holder = Rect(g, "GemHolder", {0.5f, 0.5f}, {0, 0}, {960, 1200});
  Picture(holder, "panel_background");
  panel->gemHolderTransform = &holder;
  panel->panelTransform = &holder;
  panel->exitButton = &TextButton(holder, "ExitButton", "button_close", "X", {0.93f, 0.95f}, {0, 0}, {110, 110});
  // The menu's own gem popup until the shop's prompt holder names another.
  static OwnGemPanelOffers own;
  // The offer object is static because Connect is given its address, which has to outlive this
  // function. A second build reuses the object and points it at the new panel.
  own.panel = engine::Ref<GemPanel>(panel);
  IWeaponOffers::Connect(&own);
}

// Builds a full-screen weapon display, hidden at first. It is called twice with different names
// and weapon lists, so changes here affect both the legendary and the all-weapons panel.
void BuildDisplayPanel(GameObject& popups, const char* name,
                       std::vector<std::shared_ptr<battle::WeaponStoreData>> weapons) {
  GameObject& g = Fill(popups, name);
  Picture(g, "", engine::Color{0, 0, 0, 0.8f});  // takes every press behind it
  g.SetActive(false);
  auto* panel = g.AddComponent<WeaponDisplayPanel>();
  panel->weaponStoreDataList = std::move(weapons);
  // Makes one picture that lets presses through. Calls run from back to front: glow, sun shine,
  // halo, then the weapon on top.
  auto element = [&](const char* part, Vector2 anchor, Vector2 size, const char* sprite) -> engine::ui::Image& {
    engine::ui::Image& image = Picture(Rect(g, part, anchor, {0, 0}, size), sprite);
    image.SetRaycastTarget(false);
    return image;
  };
  panel->glow = &element("Glow", {0.5f, 0.55f}, {900, 900}, "reveal_glow");
  panel->sunShine = &element("SunShine", {0.5f, 0.55f}, {1000, 1000}, "reveal_sun_shine");
  panel->haloLight = &element("Halo", {0.5f, 0.55f}, {700, 700}, "reveal_halo");
  panel->weaponImage = &element("WeaponImage", {0.5f, 0.55f}, {500, 500}, "");
  panel->title = &Label(g, "Title", "", {0.5f, 0.8f}, {0, 0}, {900, 140}, 90);
  panel->claimButton = &TextButton(g, "ClaimButton", "button_claim", "CLAIM", {0.5f, 0.2f}, {0, 0}, {480, 170});
  panel->claimButtonImage = panel->claimButton->gameObject().GetComponent<engine::ui::Image>();
}

}  // namespace

// Needs the scene, tab page, canvas and popups to exist already, as they are used without a check.
// Only the tab switcher may be missing. A weapon list that fails to load still gives a working
// page, but without cards.
void BuildWeaponsTab(MenuScreen& screen) {
  engine::Engine& engine = screen.scene->engine();
  GameObject& page = *screen.weaponsTab;
  std::shared_ptr<battle::WeaponStoreDataList> list = engine.assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset);
  auto* manager = screen.canvas->AddComponent<WeaponStateManager>();

  // The hero's stage: a world object shown with the tab; the camera path's first waypoint is
  // the far point, the second the close one.
  GameObject& stage = screen.scene->CreateObject("MenuHeroStage");
  GameObject& heroObject = stage.CreateChild("MenuHero");
  GameObject& hand = heroObject.CreateChild("WeaponHand");
  hand.transform().SetLocalPosition({0.4f, 1.1f, 0});
  // This component is on the stage, not the hero, and reaches the weapon through the mesh renderer
  // on the hand.
  auto* hero = stage.AddComponent<CharacterEquipWeapon>();
  hero->weaponMesh = hand.AddComponent<engine::MeshRenderer>();
  heroObject.AddComponent<CharacterRotation>()->characterTransform = &heroObject;
  auto* cycle = heroObject.AddComponent<WeaponMenuCharacterAnimation>();
  cycle->animator = heroObject.AddComponent<engine::Animator>();
  BuildHeroAnimator(*cycle->animator, *cycle);
  GameObject& dolly = stage.CreateChild("CameraPath");
  auto* path = dolly.AddComponent<engine::SmoothPath>();
  // Moving from the first point to the second brings the camera 3 units closer, from 6.5 to 3.5,
  // and lowers it from 1.6 to 1.4. Swapping the points would turn far and close around.
  path->SetWaypoints({{0, 1.6f, -6.5f}, {0, 1.4f, -3.5f}});
  GameObject& cameraTarget = stage.CreateChild("CameraTarget");
  auto* distance = stage.AddComponent<CharacterCameraDistance>();
  distance->dollyScript = path;
  distance->cameraTargetTransform = &cameraTarget;
  distance->weaponStoreDataList = list;
  GameObject& camera = stage.CreateChild(kStageCameraName);
  camera.AddComponent<engine::Camera>();
  auto* follow = camera.AddComponent<StageCamera>();
  follow->target = &cameraTarget;
  follow->lookAt = &heroObject;
  auto* shown = stage.AddComponent<StageShown>();
  shown->heroAnimator = cycle->animator;
  shown->distance = distance;
  // Hidden only once all its parts are connected. Showing it later is what runs StageShown.
  stage.SetActive(false);
  screen.renderScene = &stage;
  if (screen.tabs) screen.tabs->renderScene = &stage;

  // Under the info card, so its upgrade button takes its presses.
  GameObject& dragArea = Rect(page, "HeroDragArea", {0.5f, 0.86f}, {0, 0}, {1080, 300});
  // Fully transparent, yet it gives the area a picture that can receive drags. It is made before
  // the info card and so lies behind it.
  Picture(dragArea, "", engine::Color{0, 0, 0, 0});
  auto* turn = dragArea.AddComponent<CharacterRotationInput>();
  turn->characterTransform = &heroObject;
  BuildInfoCard(page);

  // Equipping or upgrading refreshes the info card, the hero's weapon and the camera.
  auto* onEquip = page.AddComponent<framework::VoidListener>();
  onEquip->gameEvent = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kEquippedChannel);
  engine::Ref<CharacterEquipWeapon> heroRef(hero);
  engine::Ref<CharacterCameraDistance> distanceRef(distance);
  engine::Ref<GameObject> pageRef(&page);
  onEquip->eventResponse.AddListener([heroRef, distanceRef, pageRef](const framework::Void&) {
    if (auto* h = heroRef.Get()) h->ChangeWeapon();
    // Skipped while the stage is hidden, since StageShown frames the weapon when it next appears.
    // The hero's weapon above is changed either way.
    if (auto* d = distanceRef.Get(); d && d->isActiveAndEnabled()) d->ChangeTargetPosition();
    if (GameObject* p = pageRef.Get())
      if (auto* info = p->GetComponentInChildren<WeaponInfoCard>(true)) info->UpdateInfoCard();
  });

  GameObject& view = Rect(page, kWeaponListName, {0.5f, 0.42f}, {0, 0}, {1080, 1150});
  // An invisible picture again, so a drag that starts in the gaps between cards still reaches the
  // scroll area.
  Picture(view, "", engine::Color{0, 0, 0, 0});
  auto* scrollRect = view.AddComponent<engine::ui::ScrollRect>();
  auto* scroll = view.AddComponent<WeaponScroll>();
  scroll->scrollRect = scrollRect;
  manager->WeaponListScroll = scroll;

  // A card needs both its store data and its stats, paired by position, so the shorter list
  // decides: 12 weapons with 10 stats give 10 rows. A missing list gives 0.
  const int count = list ? static_cast<int>(std::min(list->WeaponStoreDatas.size(), list->WeaponInGameStatDataList.size())) : 0;
  if (count == 0) engine::log::Error("weapons tab: no weapons in '" + std::string(kWeaponListAsset) + "'");
  // One row of 320 per entry, so 10 entries make a content height of 3200.
  GameObject& content = Rect(view, "Content", {0.5f, 1}, {0, 0}, {1080, 320.f * static_cast<float>(count)});
  content.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 1});  // the list opens at its top
  scrollRect->SetContent(content.GetComponent<engine::ui::RectTransform>());
  scrollRect->SetVertical(true);
  scrollRect->SetHorizontal(false);
  // The same channel the page's listener uses above, which is how equipping on any card reaches
  // the hero, camera and info card.
  auto onEquipped = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kEquippedChannel);
  for (int i = 0; i < count; ++i) {
    const auto& data = list->WeaponStoreDatas[static_cast<std::size_t>(i)];
    const auto& stats = list->WeaponInGameStatDataList[static_cast<std::size_t>(i)];
    // An entry with either half missing gets no card, but its row stays empty: later cards keep
    // the position and index of their list entry.
    if (!data || !stats) continue;
    if (!manager->FirstWeapon) manager->FirstWeapon = data;  // the guidance's weapon: the list's first
    // Offsets go down from the content's top, half a row first and then whole rows: entry 0 is at
    // -160, entry 1 at -480, entry 2 at -800.
    GameObject& slot = Rect(content, "Slot_" + std::to_string(i), {0.5f, 1}, {0, -160.f - 320.f * i}, kCardSize);
    BuildCard(slot, data, stats, i, onEquipped);
  }

  std::vector<std::shared_ptr<battle::WeaponStoreData>> legendary, all;
  // Goes over every weapon in the list, even those without stats and so without a card. With no
  // list, the loop runs over an empty temporary vector.
  for (const auto& w : list ? list->WeaponStoreDatas : std::vector<std::shared_ptr<battle::WeaponStoreData>>{}) {
    if (!w) continue;
    all.push_back(w);
    if (w->rarity == battle::Rarity::Legendary) legendary.push_back(w);
  }
  BuildGemPanel(*screen.popups);
  BuildDisplayPanel(*screen.popups, kLegendaryWeaponDisplayPanelName, legendary);
  BuildDisplayPanel(*screen.popups, kAllWeaponsDisplayPanelName, all);
}

}  // namespace menu
