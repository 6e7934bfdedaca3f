/*
 * Drives one weapon card: it loads the weapon's level, spends gems and blueprints on the next one,
 * refreshes texts and buttons, and reports the outcome to the card's state handler as an event.
 * nextWeaponLevel_ is the index of the next price step and the value that is saved, with 0 meaning
 * not owned; currentWeaponLevel_ is the level in use, one lower once owned. A paid level change
 * has a fixed order: pay, move both levels, save, refresh, then send the event, because the
 * handler picks its next state from flags that the refresh renews.
 */
#include "menu/weapons/weapon_store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/effects/haptic_manager.h"
#include "framework/extensions/to_text.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/save_group.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ui_manager.h"
#include "menu/weapons/character_equip_weapon.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu {

// Static, so a press on any card sets the same flag; the reset hook below puts it back to false.
bool WeaponStore::CardPressed = false;
ENGINE_STATIC_RESET([] { WeaponStore::CardPressed = false; });

namespace {

using battle::Rarity;

void ShowObj(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void ShowObj(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// Gives eight hex digits in RGBA order. Channels are clamped to 0..1 and rounded to the nearest
// byte: 0.5 becomes 127.5 + 0.5 = 128, written as 80.
std::string Hex8(engine::Color c) {
  auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

bool MainMenuGuidanceOver() { return shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu); }

// Null when there is no UI manager, so callers test the result before they touch the gems.
framework::CurrencyUI* Gems() {
  framework::UIManager* hub = framework::UIManager::Instance();
  return hub ? hub->CurrencyUI() : nullptr;
}

}  // namespace

// ---- levels and queries

void WeaponStore::SetCurrentWeaponLevel(int c) {
  currentWeaponLevel_ = c;
  // The battle record starts from the level in use, so it has to follow every change of
  // currentWeaponLevel_.
  if (weaponInGameStatData) weaponInGameStatData->InGameStartLevel = c;
}

// Without store data the count is 0. IsMaxLevel() is then true for any level from 0 up, which
// keeps the queries that test it first away from the missing data.
int WeaponStore::PriceSteps() const {
  return weaponStoreData ? static_cast<int>(weaponStoreData->weaponPriceList.size()) : 0;
}

// With five price steps the valid indexes are 0 to 4, so a next level of 5 means that nothing is
// left to buy.
bool WeaponStore::IsMaxLevel() const { return nextWeaponLevel_ >= PriceSteps(); }

// Call this only with store data and below maximum level, since the index would otherwise run past
// the list. A negative level reads step 0. Required() has the same precondition.
int WeaponStore::Price() const {
  return weaponStoreData->weaponPriceList[static_cast<std::size_t>(std::max(0, nextWeaponLevel_))].gemPrice;
}
int WeaponStore::Required() const {
  return weaponStoreData->weaponPriceList[static_cast<std::size_t>(std::max(0, nextWeaponLevel_))].requiredCount;
}

bool WeaponStore::HasEnoughBlueprint() const {
  return !IsMaxLevel() && weaponStoreData->blueprintCount >= Required();
}

// Needs both the gems and the blueprints of the next step; HasEnoughBlueprint() looks at the
// blueprints alone. The maximum-level test must stay first, because it guards Price() and
// Required().
bool WeaponStore::CanBuy() const {
  return !IsMaxLevel() && framework::GameEconomy::HasPlayerEnoughMoney(Price()) &&
         weaponStoreData->blueprintCount >= Required();
}

int WeaponStore::GetRequiredBlueprintCount() const { return IsMaxLevel() ? 0 : Required(); }

std::string WeaponStore::GetBlueprintText() const {
  const int count = weaponStoreData ? weaponStoreData->blueprintCount : 0;
  const int required = GetRequiredBlueprintCount();
  // A step that asks for no blueprints (the unlock) shows only what is held.
  if (required <= 0) return std::to_string(count);
  return std::to_string(count) + "/" + std::to_string(required);
}

std::string WeaponStore::GetWeaponPrice() const { return IsMaxLevel() ? "Max Level" : std::to_string(Price()); }

float WeaponStore::GetBlueprintFillAmount() const {
  // An affordable step fills the bar even if it asks for no blueprints. Otherwise the bar shows
  // the share held: 3 of 10 gives 0.3.
  if (IsMaxLevel() || CanBuy()) return 1;
  const int required = GetRequiredBlueprintCount();
  // A step without a blueprint cost gets here only when gems are short; returning now also avoids
  // a division by zero.
  if (required == 0) return 0;
  return std::clamp(static_cast<float>(weaponStoreData->blueprintCount) / static_cast<float>(required), 0.f, 1.f);
}

engine::Color WeaponStore::GetBlueprintFillColor() const {
  return IsMaxLevel() || HasEnoughBlueprint() ? blueprintFillbarFullFillColor : blueprintFillbarPartialFillColor;
}

bool WeaponStore::IsLegendary() const { return weaponStoreData && weaponStoreData->rarity == Rarity::Legendary; }

bool WeaponStore::IsEquippedCard() const {
  WeaponStateManager* m = WeaponStateManager::Instance();
  return m && m->EquippedWeapon() == this;
}

// ---- commands

void WeaponStore::Store() {
  // Only the next level is saved. InitData() derives the level in use from it, so the two cannot
  // disagree after a load.
  framework::WeaponLevelSaver::Save(weaponStoreData->weaponName, nextWeaponLevel_);
}

bool WeaponStore::LevelUp() {
  if (!weaponStoreData || IsMaxLevel()) return false;
  // Marks the card's own purchase for the money callback in OnEnable(), which then leaves the
  // state alone until the caller sends its event.
  const LevellingUp levelling(levellingUp_);
  framework::CurrencyUI* gems = Gems();
  if (!gems) {
    engine::log::Error("WeaponStore: no gem counter in the menu; " + weaponStoreData->weaponName + " is not levelled");
    return false;
  }
  // Read before the levels move, because Required() depends on nextWeaponLevel_ and would give the
  // following step's cost afterwards.
  const int required = Required();
  if (weaponStoreData->blueprintCount < required) {
    engine::log::Warning("WeaponStore: not enough blueprints for " + weaponStoreData->weaponName);
    return false;
  }
  framework::SaveGroup purchase;  // the gems and blueprints with the level they buy
  // The last check that can fail. The blueprint count was tested above, so a refusal here leaves
  // blueprints and levels as they were.
  if (!gems->SpendMoney(Price(), false)) return false;
  weaponStoreData->SetBlueprintCount(weaponStoreData->blueprintCount - required);
  // The level just paid for becomes the one in use, then the next index moves on. An unlock goes
  // from current 0, next 0 to 0 and 1; the first upgrade goes to 1 and 2.
  SetCurrentWeaponLevel(nextWeaponLevel_);
  ++nextWeaponLevel_;
  Store();
  // Besides the visuals this renews the handler's Upgradable and IsMaxLevel flags, on which the
  // event sent after LevelUp() depends.
  UpdateWeaponCard();
  UpdateUpgradable();
  return true;
}

void WeaponStore::OnClickUnlockButton() {
  if (!LevelUp()) return;
  // Sent only after a successful LevelUp(), so the choice between UnlockedUpgradableExtended and
  // UnlockedExtended rests on the price of the step after the unlock.
  if (auto* h = StateHandler()) h->OnUnlock();
  services::AnalyticsManager::CustomEventWithoutLevel("unlocked-" + weaponStoreData->weaponName);
}

void WeaponStore::OnClickUpgradeButton() {
  if (!LevelUp()) return;
  if (auto* h = StateHandler()) h->OnUpgrade();
  // The event carries the level as the card shows it, counted from 1: after the first upgrade
  // currentWeaponLevel_ is 1 and the name ends in _2.
  services::AnalyticsManager::CustomEventWithoutLevel("upgraded-" + weaponStoreData->weaponName + "_" +
                                                      std::to_string(currentWeaponLevel_ + 1));
  if (OnEquippedEvent) OnEquippedEvent->Raise();
}

void WeaponStore::OnClickEquipButton() {
  if (!weaponStoreData) return;
  WeaponStateManager* manager = WeaponStateManager::Instance();
  if (!manager) return;
  // The old card must be told before the manager's record changes, as EquippedWeapon() would
  // return this card afterwards. OnUnequip takes Equipped to Unlocked and MaxLevelEquipped to
  // MaxLevel.
  if (WeaponStore* previous = manager->EquippedWeapon())
    if (auto* h = previous->StateHandler()) h->OnUnequip();
  manager->SetEquippedWeapon(this, *weaponStoreData);
  if (auto* h = StateHandler()) h->OnEquip();
  if (OnEquippedEvent) OnEquippedEvent->Raise();
}

void WeaponStore::BuyLegendary() {
  if (!weaponStoreData) return;
  // Tested before the level moves, since LevelUpMaxLevel() raises nextWeaponLevel_ and a first
  // purchase could no longer be told from a later one.
  if (nextWeaponLevel_ == 0) weaponStoreData->bought = true;
  LevelUpMaxLevel();
  if (auto* h = StateHandler()) h->OnBuy();
}

void WeaponStore::BuyWeapon() { BuyLegendary(); }

// Jumps to the top without taking gems or blueprints. Five price steps give a next level of 5 and
// a current level of 4; an empty list gives 0 for both.
void WeaponStore::LevelUpMaxLevel() {
  if (!weaponStoreData) return;
  const int p = PriceSteps();
  nextWeaponLevel_ = p;
  SetCurrentWeaponLevel(std::max(0, p - 1));
  Store();
  UpdateWeaponCard();
  UpdateUpgradable();
}

// Moves up one step free of charge and sends no event to the state handler, so the card's state
// stays as it is.
void WeaponStore::IncrementLevel() {
  if (!weaponStoreData) return;
  SetCurrentWeaponLevel(nextWeaponLevel_);
  ++nextWeaponLevel_;
  Store();
  UpdateWeaponCard();
  UpdateUpgradable();
}

// This and the three methods below only pass an event to the state handler; levels, gems and the
// equipped record do not change.
void WeaponStore::Unlock() {
  if (auto* h = StateHandler()) h->OnUnlock();
}
void WeaponStore::Upgrade() {
  if (auto* h = StateHandler()) h->OnUpgrade();
}
void WeaponStore::Equip() {
  if (auto* h = StateHandler()) h->OnEquip();
}
void WeaponStore::Unequip() {
  if (auto* h = StateHandler()) h->OnUnequip();
}

void WeaponStore::UpgradeFirstWeapon() {
  framework::SaveGroup purchase;
  if (!LevelUp()) return;
  // LevelUp() has already moved the index on, so the step just paid for is one below it. Its
  // blueprints are handed back while the gems stay spent: 12 held at a cost of 10 goes to 2 and
  // back to 12.
  const int paid = weaponStoreData->weaponPriceList[static_cast<std::size_t>(nextWeaponLevel_ - 1)].requiredCount;
  weaponStoreData->SetBlueprintCount(weaponStoreData->blueprintCount + paid);
  if (OnEquippedEvent) OnEquippedEvent->Raise();
}

void WeaponStore::BuyLegendaryPrompt() {
  if (!weaponStoreData) return;
  IWeaponOffers* offers = IWeaponOffers::Connected();
  // Once the weapon has been granted the press does nothing, and the click is not reported either.
  if (offers && offers->LegendaryWeaponGranted()) return;
  services::AnalyticsManager::CustomEventWithoutLevel("clicked-" + weaponStoreData->weaponName + "_buy_button");
  framework::IPanel* panel = offers ? offers->LegendaryWeaponPanel() : nullptr;
  if (!panel) {
    engine::log::Warning("WeaponStore: the legendary weapon offer is not in this menu");
    return;
  }
  // This only queues the offer's panel; levels and state change later, through BuyLegendary().
  framework::PanelManager::RequestQueueMainMenu(panel, nullptr, 0.3f, engine::Ease::OutQuint);
}

void WeaponStore::SwitchStateOnGemChange() {
  // Affordability is worked out afresh here. It takes UnlockedExtended to
  // UnlockedUpgradableExtended when the step can be paid for and back when it cannot; compact
  // states ignore both events.
  if (auto* h = StateHandler()) h->OnGemBought(CanBuy());
}

void WeaponStore::ScrollToWeapon() { SetScrollPosition(scrollSpeed, nullptr, 0, scrollFromTop, false); }

void WeaponStore::SetScrollPosition(float speed, std::function<void()> action, float initialDelay, bool fromStart,
                                    bool fromBottom) {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  WeaponScroll* scroll = manager ? manager->WeaponListScroll.Get() : nullptr;
  if (!scroll) return;
  // The list's content is two levels above the card, so its children are counted rather than the
  // card's siblings. Without it the count is 1, which targets the top; with 5 children, index 2
  // gives 2 / 4 and a position of 0.5.
  engine::GameObject* parent = gameObject().parent();
  engine::GameObject* content = parent ? parent->parent() : nullptr;
  const int childCount = content ? static_cast<int>(content->children().size()) : 1;
  scroll->SetScrollPosition(childCount, scrollIndex, std::move(action), initialDelay, speed, fromStart, fromBottom);
}

void WeaponStore::MainButtonHaptic() { framework::HapticManager::Haptic(mainButtonHapticType); }
void WeaponStore::SubButtonHaptic() { framework::HapticManager::Haptic(subButtonHapticType); }

void WeaponStore::OnFtueCardClickResponse() {
  // The guidance responses act on this one weapon, compared by exact name, so other cards that
  // receive the same call ignore it.
  if (!weaponStoreData || weaponStoreData->weaponName != "BAT") return;
  if (auto* h = StateHandler()) h->OnButtonMainPressed();
  if (onFtueCardClickResponse) onFtueCardClickResponse->Raise();
}
void WeaponStore::OnFtueUnlockClickResponse() {
  if (!weaponStoreData || weaponStoreData->weaponName != "BAT") return;
  OnClickUnlockButton();
  if (onFtueUnlockClickResponse) onFtueUnlockClickResponse->Raise();
}
void WeaponStore::OnFtueEquipClickResponse() {
  if (!weaponStoreData || weaponStoreData->weaponName != "BAT") return;
  OnClickEquipButton();
  if (onFtueEquipClickResponse) onFtueEquipClickResponse->Raise();
}

void WeaponStore::OnPointerDown(engine::ui::PointerEventData&) { CardPressed = true; }

// ---- life cycle

void WeaponStore::Awake() {
  // The states need their references before InitData() makes the first switch, because Enter()
  // skips empty ones and would leave those elements unchanged.
  if (auto* h = StateHandler()) h->SetElements(stateElements, IsLegendary());
  InitButtonListeners();
}

void WeaponStore::InitButtonListeners() {
  auto listen = [](engine::Ref<engine::ui::Button>& b, std::function<void()> fn) {
    if (auto* button = b.Get()) button->onClick.AddListener(std::move(fn));
  };
  listen(equipButton, [this] { OnClickEquipButton(); SubButtonHaptic(); });
  listen(equipMediumButton, [this] { OnClickEquipButton(); SubButtonHaptic(); });
  listen(upgradeButton, [this] { OnClickUpgradeButton(); SubButtonHaptic(); });
  // The full-blueprint buttons stand for a step whose gems are short, so a press gives haptic
  // feedback and buys nothing.
  listen(upgradeButtonFullBlueprint, [this] { SubButtonHaptic(); });
  listen(unlockButton, [this] { OnClickUnlockButton(); SubButtonHaptic(); });
  listen(unlockButtonFullBlueprint, [this] { SubButtonHaptic(); });
  listen(buyButton, [this] { BuyLegendaryPrompt(); });
  listen(mainButton, [this] {
    ScrollToWeapon();
    UpdateDisabledButton();
  });
}

void WeaponStore::OnEnable() {
  if (!weaponStoreData) return;
  // Held only while the card is enabled; OnDisable() drops it, and the refresh on the next enable
  // catches up with gem changes made in between.
  moneySub_ = engine::Subscription<>(framework::GameEconomy::OnPlayerMoneyUpdate, [this] {
    UpdateWeaponCard();
    UpdateUpgradable();
    // The card's own spend is followed by its unlock or upgrade event, which picks the state
    // for the new level; moving it on the old level's prices first would strand it.
    if (!levellingUp_) SwitchStateOnGemChange();
  });
  // Saved data and the first-weapon rule are handled on the first enable only; later ones just
  // refresh the card.
  if (!initialized_) {
    initialized_ = true;
    InitData();
  } else {
    UpdateWeaponCard();
    UpdateUpgradable();
  }
}

void WeaponStore::InitData() {
  battle::WeaponStoreData& data = *weaponStoreData;
  // A negative saved level counts as 0, not owned. A saved 3 means that level index 2 is in use
  // and step 3 is next.
  nextWeaponLevel_ = std::max(0, framework::WeaponLevelSaver::Load(data.weaponName));
  SetCurrentWeaponLevel(nextWeaponLevel_ > 0 ? nextWeaponLevel_ - 1 : 0);
  data.LoadBlueprintData();

  // The first weapon can always be unlocked during the menu guidance.
  engine::Settings& settings = engine().settings();
  WeaponStateManager* manager = WeaponStateManager::Instance();
  if (settings.GetInt(prefKeyFtuePlayed, 0) == 0 && manager && manager->FirstWeapon &&
      manager->FirstWeapon->weaponName == data.weaponName) {
    // The record, the blueprints and both gem writes as one: a kill between them would keep
    // the record with the gems emptied, and the rule never runs again.
    framework::SaveGroup firstWeapon;
    settings.SetInt(prefKeyFtuePlayed, 1);
    if (!IsMaxLevel()) {
      // Blueprints are only topped up, so a larger stock is kept.
      if (data.blueprintCount < Required()) data.SetBlueprintCount(Required());
      if (framework::GameEconomy::PlayerMoney() < Price()) {
        if (framework::CurrencyUI* gems = Gems()) {
          // The balance is emptied and then set to the price, so it ends at exactly that sum: 30
          // gems with a price of 100 go to 0, then to 100.
          gems->AddMoneyDirectly(-framework::GameEconomy::PlayerMoney());
          gems->AddMoneyDirectly(Price());
        } else {
          engine::log::Error("WeaponStore: no gem counter in the menu; the first weapon's gems are not set");
        }
      }
    }
  }

  // Has to follow the level load, because the starting state is chosen from nextWeaponLevel_.
  InitWeaponState();
  if (framework::EquippedWeaponSaver::Load() == data.weaponName) {
    // This records the equipped card, but OnEquip leads nowhere from the compact states that
    // InitWeaponState() enters. Start() therefore switches the card to its equipped look.
    OnClickEquipButton();
    if (OnEquippedEvent) OnEquippedEvent->Raise();
    if (CharacterEquipWeapon* hero = CharacterEquipWeapon::Instance()) hero->ChangeWeapon();
  }
  UpdateUpgradable();
  InitInfos();
}

WeaponStateId WeaponStore::InitialStateId() const {
  // The test for 0 comes first, so an unowned weapon with an empty price list is Locked and not
  // MaxLevel. The result is a compact, unequipped state; callers handle the equipped card
  // themselves.
  if (nextWeaponLevel_ == 0) return IsLegendary() ? WeaponStateId::Buy : WeaponStateId::Locked;
  if (!IsMaxLevel()) return WeaponStateId::Unlocked;
  return WeaponStateId::MaxLevel;
}

void WeaponStore::InitWeaponState() {
  WeaponStateHandler* h = StateHandler();
  if (!h) return;
  h->SwitchState(InitialStateId());
  if (IsLegendary()) {
    framework::QVDebug::Log("ACTIVE FALSE: " + weaponStoreData->weaponName, "red");
    HideLegendaryBar();
  }
}

// Enter() hides these two for legendary weapons only in the maximum-level states, while rows such
// as Unlocked show them, so this is repeated after switches and refreshes. The states share the
// same references, so going through the current one is enough.
void WeaponStore::HideLegendaryBar() {
  WeaponStateHandler* h = StateHandler();
  WeaponBaseState* s = h ? h->currentState() : nullptr;
  if (!s) return;
  ShowObj(s->Element(WeaponElement::blueprintFillbar), false);
  ShowObj(s->Element(WeaponElement::levelText), false);
}

void WeaponStore::InitInfos() {
  std::string upper = weaponStoreData->weaponName;
  // Only this copy is changed; weaponName keeps its case because it is also the key for saving.
  // The unsigned char matters, since toupper is undefined for negative values other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  if (auto* t = weaponNameText.Get()) t->SetText(upper);
  if (auto* i = weaponImage.Get()) i->SetSprite(weaponStoreData->weaponSprite);
  UpdateWeaponCard();
  std::string background;
  switch (weaponStoreData->rarity) {
    case Rarity::Common: background = backgroundSpriteCommon; break;
    case Rarity::Rare: background = backgroundSpriteRare; break;
    case Rarity::Epic: background = backgroundSpriteEpic; break;
    case Rarity::Legendary: background = backgroundSpriteLegendary; break;
    default: break;
  }
  for (auto* image : {backgroundSmallImageReference.Get(), backgroundMediumImageReference.Get(),
                      backgroundLargeImageReference.Get()})
    if (image) image->SetSprite(background);
  if (auto* skill = skillImage.Get()) {
    using Skill = battle::WeaponInGameStatData::WeaponSkill;
    // A weapon without battle data is treated as having no skill, which hides the icon.
    const Skill s = weaponInGameStatData ? weaponInGameStatData->Skill : Skill::SKILL_NONE;
    skill->gameObject().SetActive(s != Skill::SKILL_NONE);
    switch (s) {
      case Skill::SKILL_FIRE: skill->SetSprite(spriteSkillFire); break;
      case Skill::SKILL_FREEZE: skill->SetSprite(spriteSkillFreeze); break;
      case Skill::SKILL_SHOCK: skill->SetSprite(spriteSkillShock); break;
      case Skill::SKILL_POISON: skill->SetSprite(spriteSkillPoison); break;
      default: break;
    }
  }
}

void WeaponStore::Start() {
  if (!weaponStoreData) return;
  // Replaces the unequipped state chosen in InitData() once the manager knows which card is
  // equipped.
  if (IsEquippedCard())
    if (auto* h = StateHandler()) h->SwitchState(IsMaxLevel() ? WeaponStateId::MaxLevelEquipped : WeaponStateId::Equipped);
  if (WeaponStateManager* manager = WeaponStateManager::Instance()) manager->weaponList.emplace_back(this);
  if (IsLegendary()) HideLegendaryBar();
}

void WeaponStore::OnDisable() {
  moneySub_.Reset();
  if (!weaponStoreData || !initialized_) return;
  WeaponStateHandler* h = StateHandler();
  if (!h) return;
  // A disabled card is left in a compact state, so it does not come back expanded.
  if (IsEquippedCard()) h->SwitchState(IsMaxLevel() ? WeaponStateId::MaxLevelEquipped : WeaponStateId::Equipped);
  else h->SwitchState(InitialStateId());
}

// ---- refreshes

void WeaponStore::UpdateUpgradable() {
  if (auto* h = StateHandler()) {
    // These flags steer the handler's next transition, so this must run after any change of level,
    // gems or blueprints and before the event that follows it.
    h->SetUpgradable(!IsMaxLevel() && CanBuy());
    h->SetIsMaxLevel(IsMaxLevel());
  }
}

void WeaponStore::UpdateStats() {
  const auto& levels = weaponInGameStatData ? weaponInGameStatData->WeaponLevelData
                                            : std::vector<battle::WeaponInGameLevel>{};
  // Per-level lists repeat their last entry past their end.
  auto at = [&](int level) -> const battle::WeaponInGameLevel* {
    if (levels.empty()) return nullptr;
    // With three entries, level 5 is clamped to index 2.
    return &levels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
  };
  const battle::WeaponInGameLevel* now = at(currentWeaponLevel_);
  const float power = now ? now->power : 0, length = now ? now->length : 0;
  // The preview of the next values needs an owned weapon and enough blueprints, but not the gems.
  // A length going from 2 to 3 reads 2>>3, coloured from the arrows on.
  if (!IsMaxLevel() && HasEnoughBlueprint() && nextWeaponLevel_ > 0) {
    const battle::WeaponInGameLevel* next = at(nextWeaponLevel_);
    const std::string tag = "<color=#" + Hex8(upgradableStatColor) + ">";
    if (auto* t = weaponLengthText.Get())
      t->SetText(framework::ToText(length) + tag + ">>" + framework::ToText(next ? next->length : 0));
    if (auto* t = weaponPowerText.Get())
      t->SetText(framework::ToText(power) + tag + ">>" + framework::ToText(next ? next->power : 0));
  } else {
    if (auto* t = weaponLengthText.Get()) t->SetText(framework::ToText(length));
    if (auto* t = weaponPowerText.Get()) t->SetText(framework::ToText(power));
  }
  if (auto* t = weaponLevelText.Get()) t->SetText("Lv." + std::to_string(currentWeaponLevel_ + 1));
}

void WeaponStore::UpdatePriceText() {
  // The maximum-level test keeps Price() inside the list. The six labels share one text, so
  // whichever button variant is visible shows the right price.
  const std::string text = IsMaxLevel() ? "MAX LEVEL" : std::to_string(Price());
  for (auto* t : {upgradeButtonEnabledPriceText.Get(), upgradeButtonFullBlueprintPriceText.Get(),
                  upgradeButtonDisabledPriceText.Get(), unlockButtonEnabledPriceText.Get(),
                  unlockButtonFullBlueprintPriceText.Get(), unlockButtonDisabledPriceText.Get()})
    if (t) t->SetText(text);
}

void WeaponStore::UpdateBlueprintFillbarContent() {
  if (auto* bar = blueprintFillbar.Get()) {
    bar->SetFillAmount(GetBlueprintFillAmount());
    bar->SetColor(GetBlueprintFillColor());
  }
  // At maximum level the count is left alone, because those states hide it and show the
  // maximum-level text instead.
  if (!IsMaxLevel())
    if (auto* t = weaponBlueprintText.Get()) t->SetText(GetBlueprintText());
}

void WeaponStore::UpdateUpgradeArrow() { ShowObj(blueprintUpgradeArrow.Get(), !IsMaxLevel() && HasEnoughBlueprint()); }

void WeaponStore::UpdateDisabledButton() {
  if (!weaponStoreData || IsMaxLevel()) return;
  const bool owned = nextWeaponLevel_ > 0;
  enum class Variant { Enabled, FullBlueprint, Disabled };
  // CanBuy() already includes the blueprints, so FullBlueprint means that only gems are missing:
  // 10 of 10 blueprints with 40 gems at a price of 100 ends up here.
  const Variant v = CanBuy() ? Variant::Enabled : HasEnoughBlueprint() ? Variant::FullBlueprint : Variant::Disabled;
  // Variant and ownership together select exactly one of the six objects; the other five are
  // hidden, so no earlier variant stays visible.
  ShowObj(unlockButton.Get(), v == Variant::Enabled && !owned);
  ShowObj(upgradeButton.Get(), v == Variant::Enabled && owned);
  ShowObj(unlockButtonFullBlueprint.Get(), v == Variant::FullBlueprint && !owned);
  ShowObj(upgradeButtonFullBlueprint.Get(), v == Variant::FullBlueprint && owned);
  ShowObj(unlockButtonDisabled.Get(), v == Variant::Disabled && !owned);
  ShowObj(upgradeButtonDisabled.Get(), v == Variant::Disabled && owned);
}

void WeaponStore::UpdateNotification() {
  // Until the guidance is over, neither the stored flag nor the icon is touched and no update is
  // raised.
  if (!MainMenuGuidanceOver()) return;
  weaponStoreData->gotNotification = !IsMaxLevel() && HasEnoughBlueprint();
  if (onNotificationUpdate) onNotificationUpdate->Raise();
  ShowObj(notificationIcon.Get(), weaponStoreData->gotNotification);
}

void WeaponStore::UpdateWeaponCard() {
  if (!weaponStoreData) return;
  // The data check above covers the helpers called from here, several of which use weaponStoreData
  // without testing it.
  UpdateUpgradable();
  UpdateStats();
  UpdatePriceText();
  UpdateBlueprintFillbarContent();
  UpdateUpgradeArrow();
  UpdateDisabledButton();
  UpdateNotification();
  if (IsLegendary()) HideLegendaryBar();
}

}  // namespace menu
