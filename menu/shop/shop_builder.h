#pragma once
// Builds the shop tab's content and the shop's popups from code, as a scene would hold them:
// the bundle column, the gem row (and its second row in the gem prompt), the ticket cards, the
// chest cards, the piggy bank icon and popup, the bundle prompts and the offer holders.
//
// Build it below the menu's interface hub (UIManager), which hands the piggy bank and the
// bundle shop out from among its children. Run it inside a scene builder or an Instantiate, so
// every component is created once the whole shop is built.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace shared_ui {
class GamePanel;
}

namespace menu {

// Set once the legendary weapon offer has been granted.
inline constexpr const char* kLegendaryWeaponGrantedKey = "legendary_weapon_granted";
// Set once the unlock-everything offer has been granted.
inline constexpr const char* kUnlockEverythingGrantedKey = "unlock_everything_granted";

class BundleManager;
class LegendaryWeaponBundle;
class LegendaryWeaponGranter;
class LegendaryWeaponPanel;
class OfferManager;
class PiggyBank;
class PromptManager;
class ShopPromptManager;
class StoreChestCard;
class StoreGemManager;
class StoreTicketCard;
class UnlockEverything;
class UnlockEverythingGranter;

struct ShopObjects {
  engine::GameObject* shop = nullptr;     // the store tab's content (shown with the tab)
  engine::GameObject* popups = nullptr;   // the shop's popups layer
  BundleManager* bundles = nullptr;
  StoreGemManager* gems = nullptr;
  std::vector<StoreTicketCard*> tickets;  // video card first, then the offer cards
  std::vector<StoreChestCard*> chests;    // the free daily card first
  PiggyBank* piggyBank = nullptr;
  engine::GameObject* piggyButton = nullptr;  // the piggy bank's icon side, shown on one tab only
  ShopPromptManager* prompts = nullptr;
  PromptManager* promptManager = nullptr;
  OfferManager* offers = nullptr;
  shared_ui::GamePanel* gemPrompt = nullptr;
  LegendaryWeaponBundle* legendaryBundle = nullptr;   // the legendary weapon bundle's card
  UnlockEverything* unlockEverything = nullptr;       // the last card among the bundles
  LegendaryWeaponPanel* legendaryPanel = nullptr;     // the legendary weapon offer popup
  LegendaryWeaponGranter* legendaryGranter = nullptr;  // its weapon card and tabs are set by the menu
  UnlockEverythingGranter* unlockGranter = nullptr;
};

// Where the pieces go; each null one is made below the hub.
struct ShopBuildOptions {
  engine::GameObject* page = nullptr;         // the store tab's page: the shop's scroll view fills it
  engine::GameObject* popups = nullptr;       // the layer of the shop's popups
  engine::GameObject* piggyParent = nullptr;  // where the piggy bank's icon stands
  engine::GameObject* overlay = nullptr;      // the dimming image behind popups
  engine::GameObject* shopBadge = nullptr;    // the shop tab's badge for the free chest
  shared_ui::GamePanel* gemPrompt = nullptr;  // the menu's gem popup, which holds the second gem row
  engine::GameObject* gemPromptRow = nullptr; // where in it that row goes
};

ShopObjects BuildShop(engine::GameObject& hub, const ShopBuildOptions& options = {});

}  // namespace menu
