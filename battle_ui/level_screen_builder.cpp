/*
 * Builds the level screen as a tree of objects under one canvas: the HUD with its bars, skill
 * slots and coin buttons, the timed offers, and the popups. The builder functions create objects,
 * attach the components that run them and store pointers to texts, images and buttons in those
 * components' fields. BuildLevelScreen calls them in drawing order, since a later child lies over
 * an earlier one and takes presses first. The popups share one overlay, made before them, and
 * leave their builders switched off. Object names matter too: LevelBot finds the start area and
 * the gem buttons by name.
 */
#include "battle_ui/level_screen_builder.h"

#include <string>

#include "battle/environment_objects.h"
#include "battle/skills/skill_catalog.h"
#include "battle_ui/add_button.h"
#include "battle_ui/base_fill_bar.h"
#include "battle_ui/chests/level_end_chests.h"
#include "battle_ui/count_down_panel.h"
#include "battle_ui/free_offer_buttons.h"
#include "battle_ui/gem_earn_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/income_button.h"
#include "battle_ui/level_up_ui.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/panels/pause_panel.h"
#include "battle_ui/panels/settings_panel.h"
#include "battle_ui/panels/success_ui.h"
#include "battle_ui/pause_button.h"
#include "battle_ui/remote_keys.h"
#include "battle_ui/revive_ui.h"
#include "battle_ui/reward_offer_ui.h"
#include "battle_ui/reward_panel.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/slot.h"
#include "battle_ui/slot_icon.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "battle_ui/speed_multiply_button.h"
#include "battle_ui/stats_ui.h"
#include "battle_ui/tap_screen.h"
#include "battle_ui/ticket_in_game_ui.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/value_so.h"
#include "shared_ui/chests/chest_builder.h"

namespace battle_ui {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

using engine::ui::build::Fill;
using engine::ui::build::Label;
using engine::ui::build::MakeButton;
using engine::ui::build::Picture;
using engine::ui::build::Rect;

// A popup: a full-screen catcher (so presses beside the box reach nothing behind it) with
// the scaled box inside.
template <class Panel>
Panel& Popup(GameObject& parent, const std::string& name, GameObject& overlay, GameObject*& box) {
  // The catcher fills the screen with an invisible picture that still takes presses. The new box
  // goes back through the reference parameter so the caller can fill it; the popup is returned
  // still active, and the caller switches it off when done.
  GameObject& g = Fill(parent, name);
  Picture(g, "", engine::Color{0, 0, 0, 0});
  auto* panel = g.AddComponent<Panel>();
  box = &Rect(g, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1100});
  Picture(*box, "panel_background");
  panel->panelTransform = box;
  panel->overlayImage = &overlay;
  return *panel;
}

// A free offer riding above its coin button, 100 units down and hidden until it shows.
template <class Offer>
Offer& BuildFreeOffer(GameObject& coinButton, const char* name, const char* ruleAsset) {
  // The offer component sits on the holder, not on the panel, so hiding the panel leaves the offer
  // itself active. Anchored to the button's top edge, the holder moves with the button.
  GameObject& holder = Rect(coinButton, name, {0.5f, 1}, {0, 110}, {260, 140});
  auto* offer = holder.AddComponent<Offer>();
  GameObject& panel = Rect(holder, "Panel", {0.5f, 0.5f}, {0, 0}, {260, 140});
  panel.transform().SetLocalPosition({0, -FreeOfferButton::kHiddenDrop, 0});
  MakeButton(panel, "button_free");
  Label(panel, "Text", "FREE", {0.5f, 0.6f}, {0, 0}, {200, 60}, 44);
  GameObject& icon = Rect(panel, "PaymentIcon", {0.85f, 0.7f}, {0, 0}, {60, 60});
  // The icon is drawn over the button's face; with its raycast target off, a press on it goes
  // through to the button.
  Picture(icon, "RewardIcon").SetRaycastTarget(false);
  icon.AddComponent<RWButtonIcon>();
  offer->timer.CountdownText = &Label(panel, "Countdown", "", {0.5f, 0.2f}, {0, 0}, {200, 50}, 36);
  offer->appearingButtonPanel = &panel;
  offer->rewardChoiceSo = RewardChoiceSO::Load(coinButton.engine(), ruleAsset);
  panel.SetActive(false);
  return *offer;
}

void BuildCoinButtons(GameObject& screen) {
  GameObject& row = Rect(screen, "Buttons", {0.5f, 0}, {0, 0}, {1080, 10});
  const Vector2 size{280, 220};
  // StartPoint is the place a button takes when the row is opened for the merge button, EndPoint
  // the one when it is closed. Despite the names, the button begins at EndPoint.
  auto place = [&](IncrementalButtonBase& b, engine::Vector3 opened, engine::Vector3 closed) {
    b.StartPoint = opened;
    b.EndPoint = closed;
    b.transform().SetLocalPosition(closed);
  };
  {
    GameObject& g = Rect(row, kIncomeButtonName, {0.5f, 0.5f}, {0, 0}, size);
    MakeButton(g, "button_income");
    auto* b = g.AddComponent<IncomeButton>();
    b->priceText = &Label(g, "Price", "0", {0.5f, 0.2f}, {0, 0}, {260, 70});
    b->levelText = &Label(g, "Level", "X 1", {0.5f, 0.75f}, {0, 0}, {260, 70});
    // Closed, income and add stand at -160 and 160, 320 units apart, which leaves 40 between
    // buttons 280 wide. Opened, they stand at -330 and 330, so the merge button at 0 has 50 free
    // on either side.
    place(*b, {-330, 200, 0}, {-160, 200, 0});
  }
  {
    GameObject& g = Rect(row, kMergeButtonName, {0.5f, 0.5f}, {0, 0}, size);
    MakeButton(g, "button_merge");
    auto* b = g.AddComponent<MergeButton>();
    // The offer is a child of the merge button, so it stays below the screen along with it.
    BuildFreeOffer<MergeFellowFreeRewardButton>(g, kFreeMergeOfferName, RewardChoiceSO::kMergeFellowAsset);
    b->priceText = &Label(g, "Price", "0", {0.5f, 0.2f}, {0, 0}, {260, 70});
    Label(g, "Title", "MERGE", {0.5f, 0.75f}, {0, 0}, {260, 70});
    place(*b, {0, 200, 0}, {0, -400, 0});  // hidden below the screen while no merge is possible
  }
  {
    GameObject& g = Rect(row, kAddButtonName, {0.5f, 0.5f}, {0, 0}, size);
    MakeButton(g, "button_add");
    auto* b = g.AddComponent<AddButton>();
    BuildFreeOffer<AddFellowFreeRewardButton>(g, kFreeAddOfferName, RewardChoiceSO::kAddFellowAsset);
    b->priceText = &Label(g, "Price", "0", {0.5f, 0.2f}, {0, 0}, {260, 70});
    GameObject& cap = Rect(g, "Capacity", {0.5f, 0.75f}, {0, 0}, {260, 70});
    b->capObject = &cap;
    b->capacityText = &Label(cap, "Text", "0/7", {0.5f, 0.5f}, {0, 0}, {260, 70});
    // Shares its place with the capacity text, so one of the two has to be off; the screen starts
    // with the capacity showing.
    GameObject& max = Rect(g, "Max", {0.5f, 0.75f}, {0, 0}, {260, 70});
    Label(max, "Text", "MAX", {0.5f, 0.5f}, {0, 0}, {260, 70});
    max.SetActive(false);
    b->maxObject = &max;
    place(*b, {330, 200, 0}, {160, 200, 0});
  }
}

void BuildBars(GameObject& screen) {
  {
    GameObject& g = Rect(screen, "HealthBar", {0.5f, 1}, {0, -260}, {700, 50});
    Picture(g, "bar_background").SetRaycastTarget(false);
    auto* bar = g.AddComponent<HealthFillBar>();
    GameObject& fill = Fill(g, "Fill");
    auto& image = Picture(fill, "bar_health");
    image.SetType(engine::ui::ImageType::Filled);
    image.SetFillMethod(engine::ui::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    bar->FillBar = &image;
    // The pulse goes from scale 1 up to 1.1 at time 0.5 and, through the added key, back to 1 at
    // time 1. Without that key the curve would end at 1.1.
    bar->scaleAnimation = engine::AnimationCurve::EaseInOut(0, 1, 0.5f, 1.1f);
    bar->scaleAnimation.AddKey(1, 1);
    bar->minAcceptableFillRate = 0;
  }
  {
    GameObject& g = Rect(screen, "SkillBar", {0.5f, 1}, {0, -340}, {700, 50});
    Picture(g, "bar_background").SetRaycastTarget(false);
    auto* bar = g.AddComponent<SkillBar>();
    GameObject& fill = Fill(g, "Fill");
    auto& image = Picture(fill, "bar_xp");
    image.SetType(engine::ui::ImageType::Filled);
    image.SetFillMethod(engine::ui::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    image.SetFillAmount(0);
    bar->FillBar = &image;
    GameObject& cover = Fill(g, "Cover");
    auto& coverImage = Picture(cover, "bar_xp_cover");
    coverImage.SetRaycastTarget(false);
    bar->FillBarCover = &coverImage;
    bar->LevelText = &Label(g, "LevelText", "1", {0, 0.5f}, {-60, 0}, {100, 80});
    // Two bare markers for the level-up text's path, the end 160 units below the start. They carry
    // no picture, so nothing of them is seen.
    bar->LevelUpTextStartPoint = &Rect(g, "LevelUpStart", {0.5f, 0.5f}, {0, 0}, {10, 10});
    bar->LevelUpTextEndPoint = &Rect(g, "LevelUpEnd", {0.5f, 0.5f}, {0, -160}, {10, 10});
    engine::ui::Text& up = Label(g, "LevelUpText", "LEVEL UP!", {0.5f, 0.5f}, {0, 0}, {500, 90}, 64);
    up.gameObject().SetActive(false);
    bar->LevelUpText = &up.gameObject();
  }
}

// Three skill slots in a row under the bars, each waiting above the screen until a skill
// takes it (it then slides to anchored Y 0).
void BuildSkillSlots(GameObject& screen) {
  GameObject& row = Rect(screen, "SkillSlots", {0.5f, 1}, {0, -470}, {660, 180});
  auto* slotUI = row.AddComponent<SlotUI>();
  auto* manager = row.AddComponent<SlotManager>();
  slotUI->SlotManager = manager;
  for (int i = 0; i < manager->MaxSlot; ++i) {
    // The divisor 3 has to agree with MaxSlot: it puts the slots at 1/6, 1/2 and 5/6 of the row.
    // On a row of 660 that is 220 from one slot to the next, leaving 40 between slots 180 wide.
    GameObject& g = Rect(row, "Slot_" + std::to_string(i), {(static_cast<float>(i) + 0.5f) / 3.f, 0.5f},
                         {0, kSkillSlotHiddenY}, {180, 180});
    Picture(g, "slot_background").SetRaycastTarget(false);
    g.AddComponent<Slot>();
    // Icon and cooldown hang under one face object, apart from the slot's background, and the
    // cooldown is made second so that its half-transparent black shades the icon. Its fill starts
    // at 0, so no shade shows at first.
    GameObject& face = Fill(g, "SlotIcon");
    auto* icon = face.AddComponent<SlotIcon>();
    GameObject& iconObject = Fill(face, "Icon");
    icon->skillIcon = &Picture(iconObject, "");
    icon->skillIcon->SetRaycastTarget(false);
    GameObject& fillObject = Fill(face, "Cooldown");
    auto& fill = Picture(fillObject, "slot_cooldown", engine::Color{0, 0, 0, 0.5f});
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Vertical);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    icon->cooldownImage = &fill;
  }
}

void BuildStats(GameObject& screen) {
  GameObject& g = Rect(screen, "Stats", {0.5f, 1}, {0, -120}, {1080, 140});
  auto* stats = g.AddComponent<StatsUI>();
  stats->KillCountText = &Label(g, "Kills", "0", {0.15f, 0.5f}, {0, 0}, {200, 80});
  stats->WaveCountText = &Label(g, "Wave", "WAVE 1", {0.5f, 0.5f}, {0, 0}, {300, 80});
  stats->InGameMoneyText = &Label(g, "Coins", "0", {0.7f, 0.5f}, {0, 0}, {200, 80});
  stats->TicketText = &Label(g, "Tickets", "0", {0.3f, 0.5f}, {0, 0}, {120, 80});
  GameObject& pause = Rect(g, kPauseButtonName, {1, 0.5f}, {-90, 0}, {120, 120});
  MakeButton(pause, "button_pause");
  pause.AddComponent<PauseButton>();

  GameObject& badge = Rect(screen, "TicketBadge", {0, 1}, {120, -220}, {140, 80});
  auto* tickets = badge.AddComponent<TicketInGameUI>();
  // The component stays on the badge while ticketObject points to this child, so the ticket and
  // its amount can be hidden together without switching the component off.
  GameObject& icon = Rect(badge, "Ticket", {0.5f, 0.5f}, {0, 0}, {140, 80});
  Picture(icon, "ticket_icon").SetRaycastTarget(false);
  tickets->ticketObject = &icon;
  tickets->labelTicketAmount = &Label(icon, "Amount", "0", {0.5f, 0.5f}, {0, 0}, {100, 60});
}

void BuildPausePanel(GameObject& screen, GameObject& overlay) {
  GameObject* box = nullptr;
  auto& panel = Popup<PausePanel>(screen, "PausePanel", overlay, box);
  Label(*box, "Title", "PAUSED", {0.5f, 1}, {0, -100}, {600, 100}, 72);

  GameObject& exit = Rect(*box, kPauseExitButtonName, {1, 1}, {-70, -70}, {110, 110});
  panel.exitButtons.emplace_back(&MakeButton(exit, "button_close"));

  GameObject& settings = Rect(*box, "Settings", {0.5f, 0.6f}, {0, 0}, {700, 160});
  auto* s = settings.AddComponent<SettingsPanel>();
  GameObject& toggle = Rect(settings, "VibrationButton", {0.5f, 0.5f}, {0, 0}, {300, 120});
  s->vibrationButton = &MakeButton(toggle, "toggle_background");
  // MakeButton has to run first: the image that takes the open and close colours is the one it put
  // on the toggle.
  s->toggleBgColor = toggle.GetComponent<engine::ui::Image>();
  s->toggleOpenColor = engine::Color{0.30f, 0.80f, 0.35f, 1};
  s->toggleCloseColor = engine::Color{0.55f, 0.55f, 0.55f, 1};
  GameObject& on = Rect(toggle, "On", {0.75f, 0.5f}, {0, 0}, {100, 100});
  Picture(on, "toggle_on").SetRaycastTarget(false);
  GameObject& off = Rect(toggle, "Off", {0.25f, 0.5f}, {0, 0}, {100, 100});
  Picture(off, "toggle_off").SetRaycastTarget(false);
  s->toggleOpen = &on;
  s->toggleClose = &off;

  GameObject& menu = Rect(*box, "MainMenuButton", {0.5f, 0.3f}, {0, 0}, {500, 140});
  panel.mainMenuButton = &MakeButton(menu, "button_menu");
  Label(menu, "Text", "MAIN MENU", {0.5f, 0.5f}, {0, 0}, {480, 100});

  // The question is the last child of the popup's box, so it lies over the settings and the menu
  // button, and its background keeps presses off whatever it covers.
  GameObject& sub = Rect(*box, "SubMainMenu", {0.5f, 0.5f}, {0, 0}, {800, 500});
  Picture(sub, "panel_background");
  Label(sub, "Question", "LEAVE THE LEVEL?", {0.5f, 0.8f}, {0, 0}, {700, 100});
  GameObject& yes = Rect(sub, "YesButton", {0.3f, 0.3f}, {0, 0}, {260, 130});
  panel.subMainMenuYesButton = &MakeButton(yes, "button_yes");
  GameObject& no = Rect(sub, "NoButton", {0.7f, 0.3f}, {0, 0}, {260, 130});
  panel.subMainMenuNoButton = &MakeButton(no, "button_no");
  sub.SetActive(false);
  panel.subMainMenu = &sub;
  panel.settingsPanel = s;
  panel.gameObject().SetActive(false);
}

// A gem button of an end panel: the amount (shown on the button) and its payment icon.
GemEarnButton& GemButton(GameObject& box, const char* name, Vector2 anchor, bool rewarded, const char* amountAsset,
                         const std::string& caption) {
  GameObject& g = Rect(box, name, anchor, {0, 0}, {420, 160});
  MakeButton(g, rewarded ? "button_gem_rw" : "button_gem");
  // The rewarded flag and the asset named by the caller belong together: the flag picks the
  // picture and the payment icon and is passed on to the component, while amountAsset supplies the
  // gem count.
  auto* button = g.AddComponent<GemEarnButton>();
  button->isRewarded = rewarded;
  button->gemCountSO = g.engine().assets().Load<framework::IntSO>(amountAsset);
  button->gemText = &Label(g, "Gems", "0", {0.5f, 0.65f}, {0, 0}, {400, 70});
  Label(g, "Text", caption, {0.5f, 0.25f}, {0, 0}, {400, 60}, 40);
  if (rewarded) {
    GameObject& icon = Rect(g, "PaymentIcon", {0.1f, 0.5f}, {0, 0}, {70, 70});
    Picture(icon, "RewardIcon").SetRaycastTarget(false);
    icon.AddComponent<RWButtonIcon>();
  }
  return *button;
}

// Both end panels come from here, differing in their class, title, names, gem assets and the retry
// button. LevelBot searches for the gem buttons by name under the panel and stops at the first
// match, so two objects in one panel must not share such a name.
template <class Panel>
Panel& BuildEndPanel(GameObject& screen, GameObject& overlay, const std::string& name, const std::string& title,
                     const char* gemName, const char* rwGemName, const char* gemAsset, const char* rwGemAsset,
                     bool withRetry) {
  GameObject* box = nullptr;
  auto& panel = Popup<Panel>(screen, name, overlay, box);
  Label(*box, "Title", title, {0.5f, 1}, {0, -120}, {800, 120}, 80);
  panel.deathCountText = &Label(*box, "Kills", "0", {0.5f, 0.65f}, {0, 0}, {400, 100}, 64);
  if (withRetry) {
    GameObject& retry = Rect(*box, kRetryButtonName, {0.5f, 0.45f}, {0, 0}, {500, 140});
    MakeButton(retry, "button_retry");
    Label(retry, "Text", "RETRY", {0.5f, 0.5f}, {0, 0}, {480, 100});
  }
  // The rewarded button goes into the list before the plain one and stands above it. On a box 1100
  // high, 0.28 and 0.12 put them at 308 and 132 from the bottom, 176 apart, which leaves 16
  // between buttons 160 high.
  panel.buttons.emplace_back(&GemButton(*box, rwGemName, {0.5f, 0.28f}, true, rwGemAsset, "CLAIM X3"));
  panel.buttons.emplace_back(&GemButton(*box, gemName, {0.5f, 0.12f}, false, gemAsset, "CONTINUE"));
  panel.gameObject().SetActive(false);
  return panel;
}

// The double-speed offer on the left edge, slid out until a wave start shows it.
void BuildSpeedOffer(GameObject& screen) {
  GameObject& holder = Rect(screen, kSpeedOfferName, {0, 0.55f}, {130, 0}, {260, 260});
  auto* button = holder.AddComponent<SpeedMultiplyButton>();
  // The panel is what starts shifted, by kHiddenOffset to the left. The holder keeps its place at
  // the edge and stays active, so the offer component on it is not switched off with the panel.
  GameObject& panel = Rect(holder, "Panel", {0.5f, 0.5f}, {-SpeedMultiplyButton::kHiddenOffset, 0}, {240, 240});
  MakeButton(panel, "button_double_speed");
  GameObject& picture = Rect(panel, "Reward", {0.5f, 0.6f}, {0, 0}, {140, 140});
  Picture(picture, "double_speed").SetRaycastTarget(false);
  GameObject& icon = Rect(panel, "PaymentIcon", {0.85f, 0.85f}, {0, 0}, {70, 70});
  Picture(icon, "RewardIcon").SetRaycastTarget(false);
  icon.AddComponent<RWButtonIcon>();
  button->timer.CountdownText = &Label(panel, "Countdown", "", {0.5f, 0.15f}, {0, 0}, {220, 60}, 40);
  // The ring has a holder of its own that is switched off separately, so showing the offer's panel
  // does not by itself show the ring.
  GameObject& radial = Rect(panel, "Radial", {0.5f, 0.5f}, {0, 0}, {200, 200});
  GameObject& fill = Rect(radial, "Fill", {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto& fillImage = Picture(fill, "radial_timer");
  fillImage.SetType(engine::ui::ImageType::Filled);
  fillImage.SetFillMethod(engine::ui::FillMethod::Radial360);
  fillImage.SetRaycastTarget(false);
  radial.SetActive(false);
  button->timer.CountdownImage = &fillImage;
  button->radialHolder = &radial;
  button->rewardImage = &picture;
  button->appearingButtonPanel = &panel;
  button->rewardChoiceSo = RewardChoiceSO::Load(screen.engine(), RewardChoiceSO::kDoubleSpeedAsset);
  panel.SetActive(false);
}

// One skill card of the level-up offer, hidden until a draw shows it.
template <class Card>
LevelUpButton& SkillCard(GameObject& row, const battle::SkillTemplate& t, int id) {
  // Cards are created on the same spot in the middle of the row. Spreading them out is not done
  // here, so whatever shows several at once has to move them.
  GameObject& g = Rect(row, "Card_" + t.Name, {0.5f, 0.5f}, {0, 0}, {320, 560});
  MakeButton(g, "skill_card");
  auto* card = g.AddComponent<Card>();
  card->skill = t;
  card->ID = id;
  card->rewardChoiceSo = RewardChoiceSO::Load(row.engine(), RewardChoiceSO::kOneMoreSkillAsset);
  const std::string name = battle::SkillTypeName(t.Type);
  // The loop includes kTopLevel, so the list has one entry more than there are stars. Entry 0
  // reads NEW and entry n reads LEVEL n + 1: the text at index 1 says LEVEL 2.
  for (int level = 0; level <= LevelUpButton::kTopLevel; ++level)
    card->descriptionList.push_back(level == 0 ? name + "\nNEW" : name + "\nLEVEL " + std::to_string(level + 1));
  card->DescriptionText = &Label(g, "Description", name, {0.5f, 0.45f}, {0, 0}, {300, 160}, 40);
  GameObject& starRow = Rect(g, "Stars", {0.5f, 0.85f}, {0, 0}, {300, 60});
  auto* stars = starRow.AddComponent<LevelStars>();
  for (int i = 0; i < LevelUpButton::kTopLevel; ++i) {
    GameObject& star = Rect(starRow, "Star_" + std::to_string(i), {(i + 0.5f) / LevelUpButton::kTopLevel, 0.5f}, {0, 0},
                            {50, 50});
    auto& image = Picture(star, "star_empty");
    image.SetRaycastTarget(false);
    GameObject& lit = Rect(star, "Lit", {0.5f, 0.5f}, {0, 0}, {50, 50});
    Picture(lit, "star_lit").SetRaycastTarget(false);
    lit.SetActive(false);
    // The list takes the empty star's image; the lit picture hangs under that star as a child,
    // lies over it and starts switched off.
    stars->Stars.emplace_back(&image);
  }
  GameObject& offerObject = Rect(g, "RewardOffer", {0.5f, 0.12f}, {0, 0}, {300, 200});
  auto* offer = offerObject.AddComponent<LevelRewardOffer>();
  offer->AlphaGroup = offerObject.AddComponent<framework::AlphaGroup>();
  Label(offerObject, "Text", "+1 LEVEL", {0.5f, 0.75f}, {0, 0}, {280, 60}, 40);
  GameObject& icon = Rect(offerObject, "PaymentIcon", {0.15f, 0.75f}, {0, 0}, {60, 60});
  Picture(icon, "RewardIcon").SetRaycastTarget(false);
  icon.AddComponent<RWButtonIcon>();
  GameObject& noThanks = Rect(offerObject, kLevelUpNoThanksName, {0.5f, 0.2f}, {0, 0}, {260, 80});
  offer->NoThanksRewardButton = &MakeButton(noThanks, "button_no_thanks");
  Label(noThanks, "Text", "NO THANKS", {0.5f, 0.5f}, {0, 0}, {240, 60}, 32);
  // Switched off apart from the card itself, so showing the card does not bring up its reward
  // offer.
  offerObject.SetActive(false);
  g.SetActive(false);
  return *card;
}

// The level-up offer: the title and every skill card of the level.
void BuildLevelUpPanel(GameObject& screen, GameObject& overlay) {
  GameObject* box = nullptr;
  auto& panel = Popup<LevelUpUI>(screen, "LevelUpPanel", overlay, box);
  // Popup gave the box a background; here it is made transparent so the cards stand straight on
  // the dimmed screen. The image stays in place and still takes presses. This line relies on Popup
  // having added it.
  box->GetComponent<engine::ui::Image>()->SetColor(engine::Color{0, 0, 0, 0});
  GameObject& header = Rect(*box, "Header", {0.5f, 1}, {0, 100}, {800, 140});
  Label(header, "Text", "LEVEL UP!", {0.5f, 0.5f}, {0, 0}, {800, 140}, 88);
  panel.header = &header;
  panel.headerAlphaGroup = header.AddComponent<framework::AlphaGroup>();
  panel.endPos = {0, 350, 0};
  GameObject& row = Rect(*box, "Cards", {0.5f, 0.45f}, {0, 0}, {1000, 600});
  for (const battle::SkillTemplate& t : battle::SkillCatalog::All(screen.engine())) {
    // A template with no Build set gets no card and so does not enter AllLevelUpButtons.
    if (!t.Build) continue;
    const int id = static_cast<int>(t.Type);
    LevelUpButton* card = nullptr;
    // The type chooses the card class: a Heal template becomes a HealthButton, and a type with no
    // case of its own an ObtainableButton. The classes must derive from LevelUpButton, and the
    // default branch ensures that card is set before it is stored.
    switch (t.Type) {
      case battle::SkillType::Coin: card = &SkillCard<GoldButton>(row, t, id); break;
      case battle::SkillType::Heal: card = &SkillCard<HealthButton>(row, t, id); break;
      case battle::SkillType::Thunder: card = &SkillCard<ThunderButton>(row, t, id); break;
      case battle::SkillType::FireWall: card = &SkillCard<FireWallButton>(row, t, id); break;
      default: card = &SkillCard<ObtainableButton>(row, t, id); break;
    }
    panel.AllLevelUpButtons.emplace_back(card);
  }
  panel.gameObject().SetActive(false);
}

// The revive offer: the countdown, the wave reached, the revive button and the refusal.
void BuildRevivePanel(GameObject& screen, GameObject& overlay) {
  GameObject* box = nullptr;
  auto& panel = Popup<ReviveUI>(screen, "RevivePanel", overlay, box);
  Label(*box, "Title", "REVIVE?", {0.5f, 1}, {0, -120}, {800, 120}, 80);
  panel.waveCountText = &Label(*box, "Wave", "1 WAVE", {0.5f, 0.78f}, {0, 0}, {600, 90}, 56);
  GameObject& clock = Rect(*box, "Countdown", {0.5f, 0.55f}, {0, 0}, {260, 260});
  // Filled around a full circle, so the ring can follow the countdown through its fill amount. The
  // seconds are its child and so lie on top.
  auto& fill = Picture(clock, "radial_timer");
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Radial360);
  fill.SetRaycastTarget(false);
  panel.countDownImage = &fill;
  panel.countDownText = &Label(clock, "Text", "5", {0.5f, 0.5f}, {0, 0}, {200, 160}, 96);
  GameObject& revive = Rect(*box, kReviveButtonName, {0.5f, 0.28f}, {0, 0}, {500, 160});
  panel.AdButton = &MakeButton(revive, "button_revive");
  Label(revive, "Text", "REVIVE", {0.5f, 0.5f}, {0, 0}, {480, 100});
  GameObject& icon = Rect(revive, "PaymentIcon", {0.1f, 0.5f}, {0, 0}, {70, 70});
  Picture(icon, "RewardIcon").SetRaycastTarget(false);
  icon.AddComponent<RWButtonIcon>();
  GameObject& refuse = Rect(*box, kReviveRefuseName, {0.5f, 0.1f}, {0, 0}, {400, 110});
  // The refusal is registered as an exit button, in the list that holds the close cross on the
  // pause and merge reward popups.
  panel.exitButtons.emplace_back(&MakeButton(refuse, "button_no_thanks"));
  Label(refuse, "Text", "NO THANKS", {0.5f, 0.5f}, {0, 0}, {380, 80}, 44);
  panel.gameObject().SetActive(false);
}

// The merge reward popup the merge prompt opens.
RewardPanel& BuildMergeRewardPanel(GameObject& screen, GameObject& overlay) {
  GameObject* box = nullptr;
  auto& panel = Popup<RewardPanel>(screen, "MergeRewardPanel", overlay, box);
  Label(*box, "Title", "NEW FELLOW!", {0.5f, 1}, {0, -120}, {800, 120}, 72);
  panel.levelText = &Label(*box, "Level", "LEVEL 2", {0.5f, 0.65f}, {0, 0}, {600, 100}, 64);
  GameObject& exit = Rect(*box, kMergeRewardExitName, {1, 1}, {-70, -70}, {110, 110});
  panel.exitButtons.emplace_back(&MakeButton(exit, "button_close"));
  GameObject& claim = Rect(*box, kMergeRewardClaimName, {0.5f, 0.3f}, {0, 0}, {500, 160});
  MakeButton(claim, "button_claim");
  Label(claim, "Text", "CLAIM", {0.5f, 0.5f}, {0, 0}, {480, 100});
  GameObject& icon = Rect(claim, "PaymentIcon", {0.1f, 0.5f}, {0, 0}, {70, 70});
  Picture(icon, "RewardIcon").SetRaycastTarget(false);
  icon.AddComponent<RWButtonIcon>();
  panel.rewardButton = claim.AddComponent<AddMergedFellowRewardButton>();
  panel.rewardChoiceSo = RewardChoiceSO::Load(screen.engine(), RewardChoiceSO::kMergePromptAsset);
  panel.gameObject().SetActive(false);
  return panel;
}

}  // namespace

// Returns the UISystems root; the camp object is a separate scene object, not under it. Child
// order on the screen object is drawing order, so a new HUD part belongs before the overlay and a
// new popup after it.
GameObject& BuildLevelScreen(engine::Scene& scene) {
  GameObject& camp = scene.CreateObject("EnvironmentObjects");
  camp.AddComponent<battle::EnvironmentObjects>();

  GameObject& root = scene.CreateObject("UISystems");
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  // Sizes and offsets in the builders are in these units: the coin button row, 1080 wide, spans
  // the full reference width.
  canvas->SetReferenceResolution({1080, 1920});
  root.AddComponent<InGameUIManager>();

  // First child: drawn under everything, so it takes only the presses nothing else takes.
  GameObject& tapArea = Fill(root, kTapScreenName);
  auto* tap = tapArea.AddComponent<TapScreen>();
  tap->tapButton = &MakeButton(tapArea, "");
  // Needs the image that MakeButton added. Fully transparent, it shows nothing but still takes
  // presses for the button.
  tapArea.GetComponent<engine::ui::Image>()->SetColor(engine::Color{0, 0, 0, 0});

  GameObject& screenObject = Fill(root, "InGameUI");
  auto* screen = screenObject.AddComponent<InGameUI>();

  GameObject& levelBar = Rect(screenObject, "LevelBar", {0.5f, 1}, {0, -40}, {400, 70});
  Label(levelBar, "Text", "LEVEL", {0.5f, 0.5f}, {0, 0}, {400, 70});
  BuildStats(screenObject);
  BuildBars(screenObject);
  BuildSkillSlots(screenObject);
  BuildCoinButtons(screenObject);

  GameObject& banner = Rect(screenObject, "CountDownPanel", {0.5f, 0.7f}, {0, 0}, {900, 160});
  auto* countDown = banner.AddComponent<CountDownPanel>();
  countDown->CountDownText = &Label(banner, "Text", "", {0.5f, 0.5f}, {0, 0}, {900, 160}, 80);
  banner.SetActive(false);
  screen->countDownPanel = countDown;

  BuildSpeedOffer(screenObject);
  // Created with the HUD, but its MergePrompt is set further down: the popup it opens has to be
  // built after the overlay to lie above it.
  auto* mergePrompt = screenObject.CreateChild("RewardOfferUI").AddComponent<RewardOfferUI>();

  GameObject& tapToStart = Fill(screenObject, kTapToStartName);
  // The picture is invisible and there to take presses over the full screen. As a later child it
  // covers the HUD buttons while it is active. LevelBot finds it by the name kTapToStartName to
  // start the level.
  Picture(tapToStart, "", engine::Color{0, 0, 0, 0});
  tapToStart.AddComponent<engine::ui::EventTrigger>();
  Label(tapToStart, "Text", "TAP TO START", {0.5f, 0.4f}, {0, 0}, {800, 120}, 72);

  // One overlay serves the popups below. Coming after the HUD and before the popups, it dims the
  // first and stays under the second; built last, it would darken the popups and take their
  // presses.
  GameObject& overlay = Fill(screenObject, "Overlay");
  Picture(overlay, "", engine::Color{0, 0, 0, 0.6f});
  overlay.SetActive(false);

  BuildPausePanel(screenObject, overlay);
  mergePrompt->MergePrompt = &BuildMergeRewardPanel(screenObject, overlay);
  BuildRevivePanel(screenObject, overlay);
  BuildLevelUpPanel(screenObject, overlay);
  BuildEndPanel<SuccessUI>(screenObject, overlay, "SuccessPanel", "LEVEL COMPLETE", kSuccessGemName,
                           kSuccessRwGemName, RemoteAssets::kGemAmountSuccessAsset,
                           RemoteAssets::kRwGemAmountSuccessAsset, false);
  BuildEndPanel<FailUI>(screenObject, overlay, "FailPanel", "LEVEL FAILED", kFailGemName, kFailRwGemName,
                        RemoteAssets::kGemAmountDefeatAsset, RemoteAssets::kRwGemAmountDefeatAsset,
                        true);
  BuildLevelEndChests(screenObject);  // switched on by the success panel
  return root;
}

}  // namespace battle_ui
