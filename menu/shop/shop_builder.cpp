/*
 * Builds the shop's object tree in one pass. BuildShop sets up the popup layer, the overlay and
 * the scroll view, then calls a helper per section; each helper creates widgets, wires them into
 * the component that runs them and records that component in ShopObjects. Later steps read what
 * earlier ones recorded, so the order of calls matters: the unlock-everything card needs the
 * bundle manager, and PromptManager needs the legendary panel. Bundles, gem cards and prompts are
 * left as template lambdas that their managers keep for dressing new objects. Components that
 * share an event fetch the same named channel instead of pointing at each other.
 */
#include "menu/shop/shop_builder.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/legendary_weapon_bundle.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/legendary_weapon_panel.h"
#include "menu/shop/offer_card.h"
#include "menu/shop/offer_manager.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_prompt.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/store_gem.h"
#include "menu/shop/store_gem_manager.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/shop/unlock_everything.h"
#include "menu/shop/unlock_everything_granter.h"
#include "shared_ui/game_panel.h"

namespace menu {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace engine::ui::build;

// Both insets are applied to the scroll view's offsets in BuildShop; they have to follow the
// heights of the bars they clear, or the shop's content shows under them.
constexpr float kShopTop = 165;     // the menu's top bar
constexpr float kShopBottom = 220;  // the footer

constexpr const char* kPiggyBankAsset = "shop/piggy_bank";

// A prefab's root: sized and hung from the top of its parent.
RectTransform& Root(GameObject& g, Vector2 size) {
  // Template objects arrive from the managers, so the transform is ensured here rather than
  // assumed.
  RectTransform& r = engine::ui::EnsureRectTransform(g);
  // With anchor and pivot both at the top centre, an anchored position of y = 0 puts the object's
  // top edge on its parent's top edge, and a negative y moves it down.
  r.SetAnchors({0.5f, 1}, {0.5f, 1});
  r.SetPivot({0.5f, 1});
  r.SetSizeDelta(size);
  return r;
}

// A menu popup: a full-screen catcher with the scaled box inside; `x` closes it by the menu's
// rules.
shared_ui::GamePanel& MenuPopup(GameObject& parent, const std::string& name, GameObject& overlay, GameObject*& box) {
  GameObject& g = Fill(parent, name);
  Picture(g, "", engine::Color{0, 0, 0, 0});
  auto* panel = g.AddComponent<shared_ui::GamePanel>();
  // The box is handed back through the reference parameter, so the caller can add content to it
  // without searching the popup's children.
  box = &Rect(g, "Panel", {0.5f, 0.5f}, {0, 0}, {960, 1400});
  Picture(*box, "panel_background");
  panel->panelTransform = box;
  panel->overlayImage = &overlay;
  engine::ui::Button& x = MakeButton(Rect(*box, "X", {1, 1}, {-60, -60}, {100, 100}), "button_close");
  // The listener outlives this call, so it captures a Ref by value and tests it before use instead
  // of keeping the raw panel pointer.
  engine::Ref<shared_ui::GamePanel> ref(panel);
  x.onClick.AddListener([ref] {
    if (ref) ref->ExitForMainMenu();
  });
  // Switched off last, once the box and its close button are in place; the popup stays hidden
  // until something opens it.
  g.SetActive(false);
  return *panel;
}

// Creates the banner, the column and the BundleManager on that column. No bundle is created here:
// the manager receives sprite names and two templates. BuildShop uses the manager's bundleHolder
// and bundleTitleBanner right afterwards, so both must be set before this returns.
void BuildBundles(GameObject& content, ShopObjects& out, engine::ui::ScrollRect& scroll) {
  GameObject& banner = Rect(content, "BundleTitle", {0.5f, 1}, {0, -20}, {1000, 90}, {0.5f, 1});
  banner.AddComponent<engine::ui::Text>()->SetText("SPECIAL OFFERS");
  // The height starts at 0 with the pivot on the top edge, so whatever height the column is given
  // later extends downwards from 130 below the content's top.
  GameObject& holder = Rect(content, "Bundles", {0.5f, 1}, {0, -130}, {1000, 0}, {0.5f, 1});
  auto* manager = holder.AddComponent<BundleManager>();
  manager->bundleHolder = &holder;
  manager->bundleTitleBanner = &banner;
  manager->scrollRect = &scroll;
  // Each look yields a header and a background name, for example bundle_header_chest and
  // bundle_background_chest. BuildPrompts lists the same five looks in the same order; a change
  // here belongs there too.
  for (const char* look : {"welcome", "standard", "ticket", "chest", "unlock_all"})
    manager->bundleTypeContainer.content.push_back(
        {std::string("bundle_header_") + look, std::string("bundle_background_") + look});
  for (const char* kind : {"gem", "ticket", "chest_common", "chest_rare", "chest_epic"})
    manager->OfferCardTypeContainer.content.push_back({std::string("offer_") + kind});
  // The template is stored in the manager and may run after this function has returned, so it
  // captures nothing and works only on the object it is given.
  manager->offerCardTemplate = [](GameObject& g) {
    Root(g, {170, 170});
    auto* card = g.AddComponent<OfferCard>();
    card->backgroundImage = &Picture(g, "offer_card_background");
    card->contentImage = &Picture(Rect(g, "Picture", {0.5f, 0.6f}, {0, 0}, {120, 120}), "");
    Label(g, "Count", "0", {0.5f, 0.12f}, {0, 0}, {170, 50}, 36);
  };
  // Dresses an empty object as a bundle card. Every label starts empty and the badge, no-ads mark
  // and old price are separate objects, so Bundle can fill or hide each one on its own.
  manager->bundleTemplate = [](GameObject& g) {
    Root(g, {1000, 640});
    auto* b = g.AddComponent<Bundle>();
    b->bundleBackgroundImage = &Picture(g, "");
    b->bundleHeaderImage = &Picture(Rect(g, "Header", {0.5f, 1}, {0, -70}, {1000, 140}), "");
    b->labelBundleTitle = &Label(g, "Title", "", {0.5f, 1}, {0, -60}, {800, 80}, 56);
    b->labelBundleInfo = &Label(g, "Info", "", {0.5f, 1}, {0, -150}, {800, 60}, 32);
    GameObject& noAds = Rect(g, "NoAds", {0, 1}, {90, -90}, {120, 120});
    Picture(noAds, "badge_no_ads");
    b->noAdsTransform = &noAds;
    GameObject& discount = Rect(g, "Discount", {1, 1}, {-90, -90}, {140, 140});
    Picture(discount, "badge_discount");
    b->labelDiscountPercentage = &Label(discount, "Text", "", {0.5f, 0.5f}, {0, 0}, {140, 80}, 44);
    b->percentageTransform = &discount;
    GameObject& offerCards = Rect(g, "Contents", {0.5f, 0.5f}, {0, 0}, {900, 200});
    b->offerCardParent = &offerCards;
    // Measured from the card's middle, the buy button covers x from -90 to 330 and the old price
    // below it in this code covers -360 to -100, which leaves 10 units between them.
    GameObject& buy = Rect(g, "Buy", {0.5f, 0}, {120, 90}, {420, 130});
    MakeButton(buy, "button_buy");
    b->textPrice = &Label(buy, "Price", "", {0.5f, 0.5f}, {0, 0}, {400, 90}, 52);
    GameObject& old = Rect(g, "OldPrice", {0.5f, 0}, {-230, 90}, {260, 70});
    b->textPriceBeforeDiscount = &Label(old, "Text", "", {0.5f, 0.5f}, {0, 0}, {260, 70}, 36);
    b->priceBeforeDiscountTransform = &old;
  };
  out.bundles = manager;
}

// The price row of a big offer card: buy button with the price, the old price and the badge.
struct PriceRow {
  // Plain pointers to widgets that live under the card; the row is a temporary carrier, and the
  // callers copy each member into their own component.
  engine::ui::Button* button;
  engine::ui::Text *price, *oldPrice, *percent;
  GameObject *oldPriceObject, *badge;
};
// Shared by the legendary card, the unlock-everything card and the legendary popup. Positions are
// relative to the card's bottom middle and top right corner, so the row fits cards of different
// heights: 420, 640 and 1300 here. Each caller must leave the lowest 155 units free for the
// button, which is centred at 90 and is 130 high.
PriceRow BuildPriceRow(GameObject& card) {
  PriceRow row{};
  GameObject& buy = Rect(card, "Buy", {0.5f, 0}, {120, 90}, {420, 130});
  row.button = &MakeButton(buy, "button_buy");
  row.price = &Label(buy, "Price", "", {0.5f, 0.5f}, {0, 0}, {400, 90}, 52);
  GameObject& old = Rect(card, "OldPrice", {0.5f, 0}, {-230, 90}, {260, 70});
  row.oldPrice = &Label(old, "Text", "", {0.5f, 0.5f}, {0, 0}, {260, 70}, 36);
  row.oldPriceObject = &old;
  GameObject& badge = Rect(card, "Discount", {1, 1}, {-90, -90}, {140, 140});
  Picture(badge, "badge_discount");
  row.percent = &Label(badge, "Text", "", {0.5f, 0.5f}, {0, 0}, {140, 80});
  row.badge = &badge;
  return row;
}

// Places a section near the content's bottom and fills it with a card. The component sits on the
// section and holds the card separately, so hiding the card alone leaves the component's own
// object active.
void BuildLegendaryBundle(GameObject& content, ShopObjects& out) {
  GameObject& section = Rect(content, "LegendaryWeaponBundle", {0.5f, 0}, {0, 250}, {1000, 420});
  GameObject& card = Fill(section, "Card");
  Picture(card, "bundle_background_legendary");
  auto* b = section.AddComponent<LegendaryWeaponBundle>();
  b->legendaryWeaponBundleHolder = &section;
  b->bundle = &card;
  b->textTitle = &Label(card, "Title", "", {0.5f, 1}, {0, -60}, {800, 80}, 56);
  // In a card 420 high the badge ends 160 below the top, this text runs from 175 to 235, and the
  // buy button starts at 265. There is little slack, so moving one of them means checking the
  // other two.
  b->textDescription = &Label(card, "Description", "", {0.5f, 1}, {0, -205}, {900, 60}, 26);  // under the badge
  PriceRow row = BuildPriceRow(card);
  b->bundleButton = row.button;
  b->textPrice = row.price;
  b->textPriceBeforeDiscount = row.oldPrice;
  b->priceBeforeDiscountTransform = row.oldPriceObject;
  b->textPercentage = row.percent;
  b->percentageTransform = row.badge;
  // This offer object belongs to the card; the legendary popup creates another one of its own in
  // BuildLegendaryPanel, so a field set on one instance does not appear on the other.
  b->offer = std::make_shared<LegendWeaponOfferSO>();
  // BuildShop gives the LegendaryWeaponGranter the channel of the same name. That shared name is
  // what links card and granter, as neither gets a pointer to the other.
  b->onLegendaryGranted =
      framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLegendaryWeaponGrantedChannel);
  out.legendaryBundle = b;
}

// Sized like a bundle card, so the bundle column lays it out with them.
void BuildUnlockEverything(GameObject& bundleHolder, GameObject& banner, ShopObjects& out) {
  // The card is a direct child of the bundle column but does not come from bundleTemplate, so
  // BundleManager gets no reference to it here.
  GameObject& card = engine::ui::CreateUIObject(bundleHolder, "UnlockEverything");
  Root(card, {1000, 640});
  Picture(card, "bundle_background_unlock_all");
  auto* u = card.AddComponent<UnlockEverything>();
  u->storeOption = &card;
  // The BundleManager holds this same banner, so a change that either component makes to it is
  // seen by both.
  u->bundleTitleBanner = &banner;
  u->textTitle = &Label(card, "Title", "", {0.5f, 1}, {0, -60}, {800, 80}, 56);
  u->textDescription = &Label(card, "Description", "", {0.5f, 1}, {0, -150}, {800, 60}, 32);
  u->textTicketAmount = &Label(card, "Tickets", "", {0.5f, 0.5f}, {0, 0}, {800, 80}, 48);
  PriceRow row = BuildPriceRow(card);
  u->bundleButton = row.button;
  u->textPrice = row.price;
  u->textPriceBeforeDiscount = row.oldPrice;
  u->priceBeforeDiscountTransform = row.oldPriceObject;
  u->textPercentage = row.percent;
  u->percentageTransform = row.badge;
  u->offer = std::make_shared<UnlockEverythingOfferSO>();
  u->onUnlockEverything = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kUnlockEverythingChannel);
  out.unlockEverything = u;
}

// Builds the legendary offer as a full-screen object with a centred box. It stays inactive, and
// BuildShop later copies its pointer into PromptManager, which is why this has to run before that
// step.
void BuildLegendaryPanel(GameObject& popups, GameObject& overlay, ShopObjects& out) {
  GameObject& g = Fill(popups, "LegendaryWeaponPanel");
  auto* panel = g.AddComponent<LegendaryWeaponPanel>();
  panel->overlayImage = &overlay;
  // The button sits on the full-screen object and the transparent picture gives it a surface
  // there, so presses outside the box can reach it.
  panel->backgroundButton = g.AddComponent<engine::ui::Button>();
  Picture(g, "", engine::Color{0, 0, 0, 0});
  GameObject& box = Rect(g, "Bundle", {0.5f, 0.5f}, {0, 0}, {960, 1300});
  panel->bundleImage = &box;
  panel->backgroundImage = &Picture(box, "panel_background_legendary");
  // The glow behind the weapon stays inside the box and lets presses through to it.
  panel->shineImage = &Picture(Rect(box, "Shine", {0.5f, 0.7f}, {0, 0}, {700, 700}), "shine", Presses::PassThrough);
  Picture(Rect(box, "Weapon", {0.5f, 0.7f}, {0, 0}, {500, 500}), "weapon_legendary");
  panel->textTitle = &Label(box, "Title", "", {0.5f, 0.96f}, {0, 0}, {800, 90}, 60);
  panel->textDescription = &Label(box, "Description", "", {0.5f, 0.35f}, {0, 0}, {900, 120}, 28);
  PriceRow row = BuildPriceRow(box);
  // The same row as on the shop's card, here tied to the popup's own members; only the badge needs
  // another place, which is set below.
  panel->buyButton = row.button;
  panel->priceText = row.price;
  panel->priceBeforeDiscountText = row.oldPrice;
  panel->priceBeforeDiscountTransform = row.oldPriceObject;
  panel->textPercentage = row.percent;
  panel->percentageTransform = row.badge;
  // The close button takes the top right corner; the badge goes to the other one.
  if (auto* badge = row.badge ? row.badge->GetComponent<RectTransform>() : nullptr) {
    // BuildPriceRow centres the badge 90 in from the top right and makes it 140 wide, so it covers
    // 20 to 160 from that corner, while the close button covers 10 to 110. Moving the anchor to
    // the left edge also flips the sign of x: -90 becomes 90, the same inset from the other side.
    badge->SetAnchors({0, 1}, {0, 1});
    badge->SetAnchoredPosition({90, -90});
  }
  panel->xButton = &MakeButton(Rect(box, "X", {1, 1}, {-60, -60}, {100, 100}), "button_close");
  panel->offer = std::make_shared<LegendWeaponOfferSO>();
  // Hidden only after the whole box is wired; the pointer recorded next stays usable while the
  // object is inactive.
  g.SetActive(false);
  out.legendaryPanel = panel;
}

// The manager sits on the hub, which is active from the start: the gem prompt can open before
// the shop page is first shown, and its row is built when the manager wakes.
void BuildGems(GameObject& host, GameObject& section, GameObject& promptRow, ShopObjects& out) {
  // The manager goes on the host while its cards go under two other parents: the shop's section
  // and the row in the gem prompt. One template serves both rows.
  auto* manager = host.AddComponent<StoreGemManager>();
  manager->storeGemHolder = &section;
  manager->storeGemParent = &section;
  manager->storeGemPromptParent = &promptRow;
  // Sprite and offer lists are filled together, so entry i of one belongs to entry i of the other:
  // gem_offer_0 goes with the first offer object and gem_offer_5 with the sixth. An entry added to
  // only one list breaks the pairing.
  for (int i = 0; i < 6; ++i) {
    manager->gemCardSpriteList.push_back("gem_offer_" + std::to_string(i));
    manager->gemSoList.push_back(std::make_shared<GemOfferSO>());
  }
  // At 300 by 380, two rows of three cards take 900 by 760 and fit the 1000 by 800 section. A
  // larger card has to be weighed against that section and against the scaled row in the prompt.
  manager->storeGemTemplate = [](GameObject& g) {
    Root(g, {300, 380});
    auto* card = g.AddComponent<StoreGem>();
    card->gemButton = &MakeButton(g, "gem_card_background");
    card->gemImage = &Picture(Rect(g, "Picture", {0.5f, 0.55f}, {0, 0}, {180, 180}), "");  // under the amount
    card->gemAmountLabel = &Label(g, "Amount", "", {0.5f, 0.9f}, {0, 0}, {280, 60}, 44);
    card->priceText = &Label(g, "Price", "", {0.5f, 0.1f}, {0, 0}, {280, 60}, 40);
    // The badge on the corner, clear of the amount.
    GameObject& badge = Rect(g, "Discount", {1, 1}, {-20, -20}, {90, 90});
    // Centred 20 inside the corner and 90 wide, the badge sticks out 25 past the card's edge, so
    // neighbouring cards need a wider gap than that.
    Picture(badge, "badge_discount");
    card->percentageLabel = &Label(badge, "Text", "", {0.5f, 0.5f}, {0, 0}, {90, 50}, 28);
    card->percentageTransform = &badge;
    GameObject& old = Rect(g, "OldPrice", {0.5f, 0.22f}, {0, 0}, {280, 50});
    card->priceBeforeDiscountText = &Label(old, "Text", "", {0.5f, 0.5f}, {0, 0}, {280, 50}, 30);
    card->priceBeforeDiscountTransform = &old;
  };
  out.gems = manager;
}

// Builds one fixed ticket card. The `video` flag sets how it can be claimed, and x is the card's
// offset from the section's middle. The price, the claim icon and the timer all stand at a tenth
// of the card's height, so they overlap unless the card shows just one of them.
StoreTicketCard& TicketCard(GameObject& section, int id, bool video, float price, float x) {
  GameObject& g = Rect(section, "TicketCard" + std::to_string(id), {0.5f, 0.5f}, {x, 0}, {300, 380});
  auto* card = g.AddComponent<StoreTicketCard>();
  card->ticketId = id;
  card->canBeClaimedWithAd = video;
  card->price = price;
  card->ticketCount = 1;
  card->onTicketChange = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kTicketChangeChannel);
  // Only the paid cards get an offer object here. Code that reaches for ticketOfferSo on the video
  // card must therefore test it first.
  if (!video) {
    card->ticketOfferSo = std::make_shared<TicketOfferSO>();
    // The offer gets the channel the card already holds, so this has to come after onTicketChange
    // is set on the card.
    card->ticketOfferSo->onTicketChange = card->onTicketChange;
  }
  // The button's picture supplies the Image that the next line looks up on the same object; in the
  // other order the lookup would come before the image exists.
  card->ticketButton = &MakeButton(g, "StoreTicketNormal");
  card->imageBackground = g.GetComponent<engine::ui::Image>();
  card->labelTicketAmount = &Label(g, "Amount", "", {0.5f, 0.85f}, {0, 0}, {200, 60}, 44);
  Picture(Rect(g, "Picture", {0.5f, 0.55f}, {0, 0}, {150, 100}), "icon_ticket", Presses::PassThrough);
  card->textTicketPrice = &Label(g, "Price", "", {0.5f, 0.1f}, {0, 0}, {280, 60}, 40);
  GameObject& rw = Rect(g, "RwClaim", {0.5f, 0.1f}, {0, 0}, {120, 70});
  Picture(rw, "RewardIcon");
  card->rwClaim = &rw;
  GameObject& badge = Rect(g, "Discount", {1, 1}, {-20, -20}, {90, 90});
  card->discountImage = &Picture(badge, "badge_discount");
  card->labelPercentage = &Label(badge, "Text", "", {0.5f, 0.5f}, {0, 0}, {90, 50}, 28);
  card->percentageTransform = &badge;
  GameObject& old = Rect(g, "OldPrice", {0.5f, 0.22f}, {0, 0}, {280, 50});
  card->textTicketPriceBeforeDiscount = &Label(old, "Text", "", {0.5f, 0.5f}, {0, 0}, {280, 50}, 30);
  card->priceBeforeDiscountTransform = &old;
  // The timer text sits in its own object, so the card can hide or show the countdown by that
  // parent.
  GameObject& timer = Rect(g, "Timer", {0.5f, 0.1f}, {0, 0}, {280, 60});
  card->timerText = &Label(timer, "Text", "", {0.5f, 0.5f}, {0, 0}, {280, 60}, 40);
  card->timerTransform = &timer;
  return *card;
}

// Builds one chest card for a rarity. RarityName feeds both the object's name and the chest
// picture's name, so changing a rarity's name also changes which picture is asked for. The price,
// the FREE text and the ad icon share one spot and are kept as separate objects so the card can
// switch between them.
StoreChestCard& ChestCard(GameObject& section, battle::Rarity rarity, bool freeDaily, float x, GameObject* shopBadge) {
  GameObject& g = Rect(section, "ChestCard" + StoreChestCard::RarityName(rarity), {0.5f, 0.5f}, {x, 0}, {300, 420});
  auto* card = g.AddComponent<StoreChestCard>();
  card->isFreeDaily = freeDaily;
  card->chestRarity = rarity;
  card->chestButton = &MakeButton(g, "StoreChestNormal");
  // Taken from the object MakeButton has just dressed, so it must stay after that call.
  card->backgroundImage = g.GetComponent<engine::ui::Image>();
  Picture(Rect(g, "Chest", {0.5f, 0.6f}, {0, 0}, {220, 220}), "chest_" + StoreChestCard::RarityName(rarity));
  card->gemPriceLabel = &Label(g, "Price", "", {0.5f, 0.1f}, {0, 0}, {280, 60}, 40);
  GameObject& free = Rect(g, "Free", {0.5f, 0.1f}, {0, 0}, {280, 60});
  free.AddComponent<engine::ui::Text>()->SetText("FREE");
  card->freeLabel = &free;
  GameObject& ad = Rect(g, "Payment", {0.5f, 0.1f}, {0, 0}, {120, 70});
  card->rewardedImage = &Picture(ad, "RewardIcon");
  card->adImage = &ad;
  // Centred 30 inside the corner and 60 wide, this badge ends flush with the card's edges, unlike
  // the discount badges, which stick out.
  GameObject& badge = Rect(g, "Badge", {1, 1}, {-30, -30}, {60, 60});
  Picture(badge, "badge_notification");
  card->notificationIcon = &badge;
  // The three cards are given the same shop badge, so a card that hides it does so for the others
  // as well; notificationIcon belongs to this card alone.
  card->shopNotification = shopBadge;
  return *card;
}

// Builds the bank in two places: its icon under `parent` and its popup under `popups`, with one
// PiggyBank component driving both. The button and the container are separate levels, because the
// menu toggles the first and the bank the second; the icon is visible only when both are active.
void BuildPiggyBank(GameObject& parent, GameObject& hub, GameObject& popups, GameObject& overlay, ShopObjects& out) {
  // The bank's button at the top bar's left end, its gems written across the foot of it.
  GameObject& root = Rect(parent, "PiggyBank", {0, 0.5f}, {85, 0}, {140, 140});
  // The component sits on the root, above the button that the tabs toggle, so hiding the button
  // does not deactivate the bank itself.
  auto* bank = root.AddComponent<PiggyBank>();
  bank->piggyBankData = engine::Engine::Current().assets().Load<PiggyBankData>(kPiggyBankAsset);
  // The menu's tabs show and hide the button; the bank shows its container once it is unlocked.
  GameObject& button = Rect(root, "PiggyButton", {0.5f, 0.5f}, {0, 0}, {140, 140});
  GameObject& container = Rect(button, "IconContainer", {0.5f, 0.5f}, {0, 0}, {140, 140});
  GameObject& icon = Rect(container, "Icon", {0.5f, 0.5f}, {0, 0}, {130, 130});
  bank->iconButton = &MakeButton(icon, "piggy_icon");
  bank->iconAmountLabel = &Label(container, "Amount", "0", {0.5f, 0}, {0, 26}, {126, 40}, 30);
  bank->currencyMoveTarget = &icon;
  // The starting point is a small object in the middle of the hub rather than under the bank's
  // root, so it stays there wherever the icon is placed.
  bank->fromPosition = &Rect(hub, "PiggyGemsFrom", {0.5f, 0.5f}, {0, 0}, {10, 10});

  GameObject& panel = Rect(popups, "PiggyBankPanel", {0.5f, 0.5f}, {0, 0}, {960, 1300});
  Picture(panel, "panel_background");
  bank->panelTransform = &panel;
  bank->overlayImage = &overlay;
  GameObject& piggy = Rect(panel, "Piggy", {0.5f, 0.7f}, {0, 0}, {420, 420});
  Picture(piggy, "piggy");
  auto* animator = piggy.AddComponent<engine::Animator>();
  // The parameters are declared before the transitions that test them, and both sides use
  // PiggyBank's own constants, so the names cannot drift apart.
  animator->AddParameter(PiggyBank::Idle, engine::AnimatorControllerParameterType::Trigger);
  animator->AddParameter(PiggyBank::Animate, engine::AnimatorControllerParameterType::Trigger);
  animator->AddState("Idle", engine::AnimationClip{"PiggyIdle", 1.f, true, {}});
  animator->AddState("Break", engine::AnimationClip{PiggyBank::kBreakClip, 0.8f, false, {}});
  // The piggy rests in Idle until the Animate trigger sends it to Break; the Idle trigger brings
  // it back, so the bank can be shown whole again after a break.
  animator->SetDefaultState("Idle");
  animator->AddTransition({"", "Break", {{engine::AnimatorConditionMode::If, PiggyBank::Animate, 0}}, false, 1});
  animator->AddTransition({"", "Idle", {{engine::AnimatorConditionMode::If, PiggyBank::Idle, 0}}, false, 1});
  bank->piggyAnimator = animator;
  bank->descriptionLabel = &Label(panel, "Description", "", {0.5f, 0.45f}, {0, 0}, {880, 120}, 38);
  GameObject& bar = Rect(panel, "Bar", {0.5f, 0.33f}, {0, 0}, {800, 60});
  Picture(bar, "bar_background");
  GameObject& fill = Fill(bar, "Fill");
  auto& fillImage = Picture(fill, "bar_fill");
  // A Filled image draws only a fraction of itself, so the rect can keep the bar's full size while
  // the fill changes.
  fillImage.SetType(engine::ui::ImageType::Filled);
  bank->fillImage = &fillImage;
  bank->thresholdParent = &bar;
  // Dresses one threshold mark under the bar. Only its size and its height, 60 above the anchor,
  // are decided here; the place along the bar is left to the code that uses the mark's
  // rectTransform.
  bank->piggyBankThresholdTemplate = [](GameObject& g) {
    RectTransform& r = engine::ui::EnsureRectTransform(g);
    r.SetSizeDelta({90, 90});
    r.SetAnchoredPosition({0, 60});
    auto* mark = g.AddComponent<PiggyBankThreshold>();
    mark->rectTransform = &r;
    mark->thresholdLabel = &Label(g, "Text", "", {0.5f, 0.5f}, {0, 0}, {90, 50}, 30);
  };
  // In the panel, 960 wide, these labels are centred at 96 and 864, just inside the ends of the
  // bar, which runs from 80 to 880.
  bank->minAmountLabel = &Label(panel, "Min", "", {0.1f, 0.27f}, {0, 0}, {200, 50}, 36);
  bank->maxAmountLabel = &Label(panel, "Max", "", {0.9f, 0.27f}, {0, 0}, {200, 50}, 36);
  // The bonus the gems are multiplied by (not how full the bank is).
  Label(panel, "MultiplierCaption", "GEM BONUS", {0.5f, 0.245f}, {0, 0}, {300, 40}, 30);
  bank->multiplyLabel = &Label(panel, "Multiplier", "", {0.5f, 0.195f}, {0, 0}, {300, 70}, 52);
  GameObject& breakButton = Rect(panel, "Break", {0.5f, 0.1f}, {0, 0}, {420, 130});
  bank->breakButton = &MakeButton(breakButton, "button_buy");
  Label(breakButton, "Text", "BREAK", {0.5f, 0.5f}, {0, 0}, {400, 110}, 56);
  // Over the button: an empty bank has nothing to break.
  GameObject& breakOverlay = Rect(panel, "BreakOverlay", {0.5f, 0.1f}, {0, 0}, {440, 140});
  // At 440 by 140 the shade reaches 10 past the break button on the left and right and 5 above and
  // below, so no edge of the button shows around it.
  Picture(breakOverlay, "", engine::Color{0, 0, 0, 0.5f});
  bank->breakOverlay = &breakOverlay;
  GameObject& lose = Rect(panel, "Lose", {0.5f, 0.02f}, {0, 0}, {300, 70});
  bank->loseButton = &MakeButton(lose, "button_plain");
  Label(lose, "Text", "NO THANKS", {0.5f, 0.5f}, {0, 0}, {290, 60}, 34);
  bank->closeButton = &MakeButton(Rect(panel, "X", {1, 1}, {-60, -60}, {100, 100}), "button_close");
  panel.SetActive(false);
  out.piggyBank = bank;
  // The button is handed out next to the bank because the menu shows and hides it without going
  // through the component.
  out.piggyButton = &button;
}

// Sets up the manager for the bundle prompts with looks, colours and two templates: one for a
// whole prompt, one for a content row. The prompts' parent is this object, which stays active, so
// each prompt is shown or hidden on its own.
void BuildPrompts(GameObject& popups, GameObject& overlay, ShopObjects& out) {
  GameObject& g = Fill(popups, "ShopPrompts");
  auto* manager = g.AddComponent<ShopPromptManager>();
  manager->shopPromptParentTransform = &g;
  manager->OnTabSwitch = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kShopTabSwitchChannel);
  const engine::Color rows[] = {{0.35f, 0.6f, 0.95f, 1}, {0.6f, 0.4f, 0.9f, 1}, {0.95f, 0.7f, 0.3f, 1},
                                {0.5f, 0.8f, 0.4f, 1},   {0.9f, 0.4f, 0.4f, 1}};
  const char* looks[] = {"welcome", "standard", "ticket", "chest", "unlock_all"};
  // Looks and row colours are paired by index, and the count is written out: a sixth look needs a
  // sixth colour and a new loop limit, or it is skipped or reads past the array.
  for (int i = 0; i < 5; ++i)
    manager->bundlePromptContainer.content.push_back({std::string("prompt_header_") + looks[i],
                                                      std::string("prompt_background_") + looks[i], rows[i],
                                                      engine::Color{0, 0, 0, 0.75f}});
  // The template is kept by the manager, so the overlay goes into it as a Ref held by value.
  engine::Ref<GameObject> overlayRef(&overlay);
  manager->promptTemplate = [overlayRef](GameObject& p) {
    RectTransform& r = engine::ui::EnsureRectTransform(p);
    // Anchors at opposite corners with a zero size delta make the prompt exactly as large as its
    // parent, so the background button covers the whole layer.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    auto* prompt = p.AddComponent<ShopPrompt>();
    prompt->promptBackgroundImage = &Picture(p, "");
    prompt->overlayImage = overlayRef;
    prompt->backgroundButton = p.AddComponent<engine::ui::Button>();
    GameObject& box = Rect(p, "Bundle", {0.5f, 0.5f}, {0, 0}, {960, 1300});
    prompt->bundle = &box;
    prompt->bundleBackgroundImage = &Picture(box, "");
    prompt->bundleImage = &Picture(Rect(box, "Picture", {0.5f, 0.8f}, {0, 0}, {700, 360}), "");
    prompt->titleText = &Label(box, "Title", "", {0.5f, 0.96f}, {0, 0}, {800, 90}, 60);
    GameObject& badge = Rect(box, "Discount", {0, 1}, {90, -90}, {150, 150});  // the close button takes the other corner
    Picture(badge, "badge_discount");
    prompt->percentageText = &Label(badge, "Text", "", {0.5f, 0.5f}, {0, 0}, {150, 80}, 44);
    prompt->percentageTransform = &badge;
    // The area is 500 high and a content row 90, so five rows take 450 and leave 50 for the gaps
    // between them.
    prompt->contentParentTransform = &Rect(box, "Contents", {0.5f, 0.45f}, {0, 0}, {800, 500});
    GameObject& view = Rect(box, "View", {0.5f, 0.08f}, {0, 0}, {420, 130});
    prompt->viewButton = &MakeButton(view, "button_buy");
    Label(view, "Text", "VIEW", {0.5f, 0.5f}, {0, 0}, {400, 100}, 56);
    prompt->xButton = &MakeButton(Rect(box, "X", {1, 1}, {-60, -60}, {100, 100}), "button_close");
  };
  // The icon covers 20 to 100 from the row's left edge and the text starts at 140, so the two stay
  // apart in a row 800 wide.
  manager->contentTemplate = [](GameObject& row) {
    Root(row, {800, 90});
    auto* r = row.AddComponent<BundleContentRow>();
    r->ContentBackgroundImage = &Picture(row, "prompt_row");
    r->ContentImage = &Picture(Rect(row, "Icon", {0, 0.5f}, {60, 0}, {80, 80}), "");
    r->ContentText = &Label(row, "Text", "", {0.5f, 0.5f}, {40, 0}, {600, 70}, 40);
  };
  out.prompts = manager;
}

}  // namespace

// Each null option is replaced by an object made here; a supplied one is used as it is, with its
// colour and active state untouched. The hub must be able to take components, as the gem manager
// is added to it directly. The result holds plain pointers into the built tree, so they are valid
// only as long as those objects live.
ShopObjects BuildShop(GameObject& hub, const ShopBuildOptions& options) {
  ShopObjects out;
  GameObject& popups = options.popups ? *options.popups : Fill(hub, "ShopPopups");
  GameObject* overlay = options.overlay;
  if (!overlay) {
    overlay = &Fill(popups, "Overlay");
    Picture(*overlay, "", engine::Color{0, 0, 0, 0.6f});
    overlay->SetActive(false);
  }
  out.popups = &popups;

  // Between the top bar and the footer, its content drawn only there (presses reach the
  // content where it lies, as before).
  GameObject& shop = Fill(options.page ? *options.page : hub, "Shop");
  RectTransform& view = *shop.GetComponent<RectTransform>();
  // The offsets pull in the stretched view's edges: on a page 1920 high the visible part is 1920 -
  // 220 - 165 = 1535. The top offset is negative because it is measured from the upper edge.
  view.SetOffsetMin({0, kShopBottom});
  view.SetOffsetMax({0, -kShopTop});
  shop.AddComponent<engine::ui::RectMask2D>()->SetClipsPresses(false);
  auto* scroll = shop.AddComponent<engine::ui::ScrollRect>();
  scroll->SetHorizontal(false);
  // Tall enough for the bundle column (four bundles and the unlock-everything card, from the
  // top) above the gem, ticket, chest and legendary sections (from the bottom), each section
  // under its title.
  GameObject& content = Rect(shop, "Content", {0.5f, 1}, {0, 0}, {1080, 6200}, {0.5f, 1});
  scroll->SetContent(content.GetComponent<RectTransform>());
  out.shop = &shop;
  out.offers = shop.AddComponent<OfferManager>();
  out.offers->onGemBought = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kGemBoughtChannel);

  // Five cards of 640 starting 130 below the top reach down to 3330 before gaps, and the gem title
  // stands 2450 above the bottom, about 3750 down. A sixth card in the column would run into the
  // gem section unless the content grows.
  BuildBundles(content, out, *scroll);
  BuildUnlockEverything(*out.bundles->bundleHolder, *out.bundles->bundleTitleBanner, out);
  BuildLegendaryBundle(content, out);

  shared_ui::GamePanel* gemPrompt = options.gemPrompt;
  GameObject* gemPromptRow = options.gemPromptRow;
  // The popup and its row are needed as a pair. If only one was supplied, both are replaced, so
  // the row cannot end up in a different popup from the one recorded in the result.
  if (!gemPrompt || !gemPromptRow) {
    GameObject* gemPromptBox = nullptr;
    gemPrompt = &MenuPopup(popups, "GemPrompt", *overlay, gemPromptBox);
    gemPromptRow = gemPromptBox;
  }
  out.gemPrompt = gemPrompt;
  // As wide as the shop's row, so the cards keep their gap (a card's badge reaches past its
  // corner), drawn smaller to fit the popup, below its close button.
  GameObject& promptRow = Rect(*gemPromptRow, "Offers", {0.5f, 0.5f}, {0, -60}, {1000, 1100});
  // At 0.85 the row's 1000 by 1100 is drawn as 850 by 935, which fits a box 960 wide.
  promptRow.transform().SetLocalScale({0.85f, 0.85f, 1});
  // Captures the content by reference, which is fine because the lambda is called only inside this
  // function; y counts up from the content's bottom.
  auto title = [&content](const char* name, const char* text, float y) {
    Label(content, name, text, {0.5f, 0}, {0, y}, {1000, 60}, 48);
  };
  title("GemsTitle", "GEMS", 2450);
  GameObject& gemSection = Rect(content, "Gems", {0.5f, 0}, {0, 2010}, {1000, 800});
  BuildGems(hub, gemSection, promptRow, out);

  title("TicketsTitle", "TICKETS", 1540);
  GameObject& tickets = Rect(content, "Tickets", {0.5f, 0}, {0, 1290}, {1000, 420});
  // The cards are 300 wide and 330 apart, which leaves gaps of 30, enough for a discount badge
  // that sticks out 25.
  out.tickets.push_back(&TicketCard(tickets, 0, true, 0, -330));
  out.tickets.push_back(&TicketCard(tickets, 1, false, 4.99f, 0));
  out.tickets.push_back(&TicketCard(tickets, 2, false, 1.99f, 330));

  title("ChestsTitle", "CHESTS", 1010);
  GameObject& chests = Rect(content, "Chests", {0.5f, 0}, {0, 740}, {1000, 460});
  GameObject* shopBadge = options.shopBadge;
  if (!shopBadge) {
    // The fallback badge hangs on the hub and not inside the shop, so it can be seen while the
    // shop page is hidden; it starts switched off.
    shopBadge = &Rect(hub, "ShopBadge", {0.9f, 0}, {0, 200}, {60, 60});
    Picture(*shopBadge, "badge_notification");
    shopBadge->SetActive(false);
  }
  out.chests.push_back(&ChestCard(chests, battle::Rarity::Common, true, -330, shopBadge));
  out.chests.push_back(&ChestCard(chests, battle::Rarity::Rare, false, 0, shopBadge));
  out.chests.push_back(&ChestCard(chests, battle::Rarity::Epic, false, 330, shopBadge));

  // The hub is passed twice when no place for the icon is given: once as the icon's parent and
  // once as the parent of the gems' starting point.
  BuildPiggyBank(options.piggyParent ? *options.piggyParent : hub, hub, popups, *overlay, out);
  BuildPrompts(popups, *overlay, out);

  BuildLegendaryPanel(popups, *overlay, out);

  // Both panels must exist by now, because their pointers are copied here; moved above
  // BuildLegendaryPanel, this would store a null legendary panel.
  out.promptManager = popups.AddComponent<PromptManager>();
  out.promptManager->gemPromptPanel = gemPrompt;
  out.promptManager->legendaryWeaponPanel = out.legendaryPanel;
  // On the popup layer, which stays shown, so the offers find them while the shop is hidden.
  out.legendaryGranter = popups.AddComponent<LegendaryWeaponGranter>();
  out.legendaryGranter->OnLegendaryWeaponGranted =
      framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLegendaryWeaponGrantedChannel);
  out.unlockGranter = popups.AddComponent<UnlockEverythingGranter>();
  // The granter gets the manager recorded by BuildBundles, and its event comes through the channel
  // name that the unlock-everything card also uses.
  out.unlockGranter->bundleManager = out.bundles;
  out.unlockGranter->OnUnlockEverything =
      framework::GameEventChannels::Get<framework::VoidEvent>(framework::kUnlockEverythingChannel);
  return out;
}

}  // namespace menu
