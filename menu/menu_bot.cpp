/*
 * Plays the main menu one look per frame: Act() steps through phases that wait for a first tab,
 * open the weapons page, press there until WeaponsStep() finds nothing more, return to the journey
 * page and press the start button. Each press goes through Press(), which counts it and puts off
 * the next look, so a phase sees the menu after it has reacted. The tab phases move on when the
 * current tab has changed, not because a press was taken.
 */
#include "menu/menu_bot.h"

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "menu/map/journey_tab.h"
#include "menu/map/start_map.h"
#include "menu/menu_screen.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"

namespace menu {

namespace {

// Depth first in child order, the root included, so the first of several equal names wins.
// Inactive objects are found too; Pressable() sorts them out later.
engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto& c : root.children())
    if (engine::GameObject* g = FindDeep(*c, name)) return g;
  return nullptr;
}

// Takes null, so the result of a lookup can be passed on without a check.
bool Pressable(engine::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  auto* b = g->GetComponent<engine::ui::Button>();
  return b && b->IsInteractable();
}

// Whether the card can be pressed on its named buttons directly. In the states listed as false,
// PressOnCard() has to press the card's main button first.
bool Expanded(WeaponStateId s) {
  switch (s) {
    case WeaponStateId::Locked:
    case WeaponStateId::Unlocked:
    case WeaponStateId::Equipped:
    case WeaponStateId::MaxLevel:
    case WeaponStateId::MaxLevelEquipped:
    case WeaponStateId::Buy: return false;
    default: return true;
  }
}

}  // namespace

MenuBot::MenuBot(engine::Engine& engine) : engine_(engine) {}

// Only a click the input took is counted. Taken at frame 100 with kSettleFrames at 6, it makes
// Act() return early until frame 106.
bool MenuBot::Press(engine::GameObject* g) {
  if (!Pressable(g) || !engine::ui::Input::Of(engine_).ClickObject(*g)) return false;
  ++presses_;
  waitUntil_ = engine_.time().frameCount + kSettleFrames;
  return true;
}

bool MenuBot::PressOnCard(WeaponStore& card, const char* buttonName) {
  WeaponStateHandler* h = card.StateHandler();
  if (!h || !h->currentState()) return false;
  // This press only goes to the main button, so neither counter moves; a later look chooses again
  // and can then press the named button.
  if (!Expanded(h->currentState()->Id())) return Press(FindDeep(card.gameObject(), kCardMainButtonName));
  if (!Press(FindDeep(card.gameObject(), buttonName))) return false;
  const std::string pressed = buttonName;
  if (pressed == kCardUnlockName) ++unlocks_;
  if (pressed == kCardUpgradeName) ++upgrades_;
  return true;
}

bool MenuBot::WeaponsStep() {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  // presses_ is never reset and includes the footer presses, so the limit covers the bot's whole
  // run.
  if (!manager || presses_ >= kMaxPressesPerVisit) return false;
  if (WeaponScroll* scroll = manager->WeaponListScroll.Get(); scroll && scroll->Scrolling()) return true;  // wait
  WeaponStore* equipped = manager->EquippedWeapon();
  const auto& cards = manager->weaponList;

  if (equipped && equipped->CanBuy()) return PressOnCard(*equipped, kCardUpgradeName);
  // No weapon, or the equipped one is at its maximum level: the first owned weapon below its
  // maximum (or any owned one when nothing is equipped) is equipped, else the first one that
  // can be unlocked is unlocked.
  if (!equipped || equipped->IsMaxLevel()) {
    for (const auto& ref : cards) {
      WeaponStore* card = ref.Get();
      // Level 0 marks a weapon that is not unlocked yet; the second loop below looks for those.
      if (!card || card == equipped || card->NextWeaponLevel() == 0) continue;
      if (equipped && card->IsMaxLevel()) continue;
      const WeaponStateId s = card->StateHandler() && card->StateHandler()->currentState()
                                  ? card->StateHandler()->currentState()->Id()
                                  : WeaponStateId::Locked;
      const char* button = s == WeaponStateId::MaxLevelExtended || s == WeaponStateId::MaxLevel ? kCardEquipMediumName
                                                                                                 : kCardEquipName;
      return PressOnCard(*card, button);
    }
    for (const auto& ref : cards) {
      WeaponStore* card = ref.Get();
      if (card && card->NextWeaponLevel() == 0 && card->CanBuy()) return PressOnCard(*card, kCardUnlockName);
    }
  }
  return false;
}

bool MenuBot::Act() {
  if (phase_ == Phase::Done) return true;
  const long long frame = engine_.time().frameCount;
  if (frame < waitUntil_) return false;
  TabSwitching* tabs = TabSwitching::Instance();
  if (!tabs) return false;
  switch (phase_) {
    case Phase::Settle:
      if (tabs->currentMenuTab == MenuTabType::NONE) return false;
      waitUntil_ = frame + kSettleFrames;
      phase_ = Phase::OpenWeapons;
      return false;
    case Phase::OpenWeapons:
      if (tabs->currentMenuTab == MenuTabType::WEAPONS) {
        phase_ = Phase::Weapons;
        return false;
      }
      // The result is not needed: the phase stays until the tab reads WEAPONS, so a press that was
      // not taken is tried again.
      Press(engine_.Find(kWeaponsFooterButtonName));
      return false;
    case Phase::Weapons: {
      // Counted before and after, so a press that did not take does not loop forever.
      const int before = presses_;
      const bool more = WeaponsStep();
      if (more && presses_ == before) return false;  // waiting for the list to stop
      if (!more) phase_ = Phase::OpenJourney;
      return false;
    }
    case Phase::OpenJourney:
      if (tabs->currentMenuTab == MenuTabType::JOURNEY) {
        phase_ = Phase::Start;
        return false;
      }
      Press(engine_.Find(kJourneyFooterButtonName));
      return false;
    case Phase::Start:
      // The start button refuses presses during its first second; until one is taken the phase
      // stays and the next frame tries again.
      if (Press(engine_.Find(kMapStartButtonName))) {
        phase_ = Phase::Done;
        return true;
      }
      return false;
    case Phase::Done: return true;
  }
  return false;
}

}  // namespace menu
