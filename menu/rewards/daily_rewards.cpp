/*
 * Builds the menu's daily reward strip and its chest screen as object trees, then wires them
 * together through named event channels. BuildDailyRewards runs once over a MenuScreen: chest
 * screen and openers first, then title, bar, cards row and refresh button, and last the
 * DailyRewardManager that ties them up. The manager gets its four reward lists from
 * DefaultDailyRewardSlots and a card factory based on BuildDailyRewardCard. At run time the
 * manager, the refresh tracker and the gem rewards raise void events, and the listeners added here
 * turn them into calls on the manager or the fill bar. Those callbacks hold engine::Ref handles
 * and check them before each call.
 */
#include "menu/rewards/daily_rewards.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/builders.h"
#include "framework/events/base_game_event_listener.h"
#include "menu/effects/button_animation.h"
#include "menu/effects/chest_animation.h"
#include "menu/effects/custom_ui_animation.h"
#include "menu/effects/disabled_button_click_animation.h"
#include "menu/menu_screen.h"
#include "menu/rewards/bundle_chest_opening_ui.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_reward_fill_bar.h"
#include "menu/rewards/daily_reward_refresh_tracker.h"
#include "menu/rewards/daily_reward_so.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace menu {

using engine::GameObject;
using namespace engine::ui::build;

namespace {

// The strip sits under the top bar, right of the piggy bank's button, over the top edge of the map.
constexpr engine::Vector2 kCardSize{160, 160};
// Measured from centre to centre: with cards 160 wide, 170 leaves a gap of 10 between neighbours.
constexpr float kCardSpacing = 170;
constexpr engine::Vector2 kStripAnchor{0.5f, 0.82f};
constexpr float kStripX = 90;

// The amount serves as both the grant and the caption, so the two cannot differ. onChestEnd stays
// unset here; BuildDailyRewards fills it in once the channel is at hand.
std::shared_ptr<DailyRewardSO> Gems(int amount) {
  auto r = std::make_shared<DailyRewardGemSO>();
  r->gemRewardAmount = amount;
  r->rewardIcon = "icon_gem";
  r->rewardInfoText = std::to_string(amount);
  return r;
}

// The caption is also the end of the sprite name: "rare" gives the icon "daily_chest_rare" and the
// text "rare". A new caption therefore needs a sprite of the matching name.
std::shared_ptr<DailyRewardSO> Chest(battle::Rarity rarity, const char* caption) {
  auto r = std::make_shared<DailyRewardChestSO>();
  r->rarity = rarity;
  r->rewardIcon = std::string("daily_chest_") + caption;
  r->rewardInfoText = caption;
  return r;
}

// Centres four columns on 0: indexes 0 to 3 give -255, -85, 85 and 255. Index 4 gives 425, one
// step past the last card, which the bar's last pointer target uses.
float CardX(int i) { return (static_cast<float>(i) - 1.5f) * kCardSpacing; }

}  // namespace

// Each call makes new reward objects, so setting a channel on one result leaves another result
// untouched.
std::array<DailyRewardManager::RewardSlot, 4> DefaultDailyRewardSlots() {
  using battle::Rarity;
  // The outer order is the card order from left to right. The inner lists may differ in length:
  // here they hold 3, 2, 3 and 2 rewards.
  return {{
      {Gems(50), Gems(100), Gems(75)},
      {Chest(Rarity::Common, "common"), Gems(150)},
      {Gems(200), Chest(Rarity::Rare, "rare"), Gems(250)},
      {Chest(Rarity::Rare, "rare"), Chest(Rarity::Epic, "epic")},
  }};
}

// The card pointer is set inside the builder callback and dereferenced after Instantiate, so the
// callback has to run before that call returns.
DailyRewardCard& BuildDailyRewardCard(GameObject& container) {
  DailyRewardCard* card = nullptr;
  container.engine().Instantiate(
      [&](GameObject& g) {
        Rect(g, "", {0.5f, 0.5f}, {0, 0}, kCardSize);  // sized as a card
        card = g.AddComponent<DailyRewardCard>();
        card->mainButton = &MakeButton(g, "daily_card");
        g.AddComponent<ButtonAnimation>();
        GameObject& pic = Rect(g, "RewardImage", {0.5f, 0.6f}, {0, 0}, {90, 90});
        card->rewardImage = &Picture(pic, "icon_gem");
        card->infoLabelList.emplace_back(&Label(g, "InfoText", "", {0.5f, 0.22f}, {0, 0}, {150, 46}, 30));
        // The gem and chest marks share one corner and one size, so they cover each other if both
        // are shown. Each goes into its own list, which lets the card switch them separately.
        GameObject& gem = Rect(g, "GemMark", {0.12f, 0.88f}, {0, 0}, {26, 26});
        Picture(gem, "daily_mark_gem");
        card->gemObjectList.emplace_back(&gem);
        GameObject& chest = Rect(g, "ChestMark", {0.12f, 0.88f}, {0, 0}, {26, 26});
        Picture(chest, "daily_mark_chest");
        card->chestObjectList.emplace_back(&chest);

        GameObject& claimed = Fill(g, "Claimed");
        Picture(claimed, "daily_claimed");
        card->claimedObject = &claimed;
        GameObject& rewarded = Rect(g, "Rewarded", {0.85f, 0.85f}, {0, 0}, {44, 44});
        card->rewardedImage = &Picture(rewarded, "RewardIcon");
        card->rewardedObject = &rewarded;
        GameObject& cooldown = Fill(g, "Cooldown");
        Picture(cooldown, "daily_cooldown");
        card->cooldownTimerLabel = &Label(cooldown, "Timer", "", {0.5f, 0.5f}, {0, 0}, {150, 56}, 34);
        card->cooldownObject = &cooldown;
        GameObject& disabled = Fill(g, "Disabled");
        Picture(disabled, "daily_disabled");
        card->disabledObject = &disabled;
        GameObject& lockButton = Fill(g, "DisabledButton");
        card->disabledButton = &MakeButton(lockButton, "daily_lock_button");
        // Last in the builder, after each look has been assigned, so that the card leaves here in
        // its disabled state with its references set.
        card->SwitchToDisabled();
      },
      &container, "DailyRewardCard");
  return *card;
}

// Expects screen.popups and screen.journeyTab to be set, as both are dereferenced without a check.
// Not meant for a second run on the same screen: it would add a second strip and chest screen.
void BuildDailyRewards(MenuScreen& screen) {
  // The chest screen of the menu, over every page; shown while a chest opens.
  shared_ui::ChestSequenceManager& runner = shared_ui::BuildChestScreen(*screen.popups, kMenuChestScreenName);
  GameObject& openerObject = Fill(shared_ui::ChestContent(runner), kDailyChestOpenerName);
  auto* opener = openerObject.AddComponent<DailyRewardChestOpeningUI>();
  // The closed chest wobbles until its opening begins (a press on it or on the screen).
  opener->chestButton = [](GameObject& parent) -> shared_ui::ChestButton& {
    shared_ui::ChestButton& chest = shared_ui::BuildChest(parent, "DailyChest", shared_ui::ChestStepKind::Daily);
    auto* wobble = chest.gameObject().AddComponent<ChestAnimation>();
    wobble->chestButton = chest.button;
    // The press callback belongs to the chest while the wobble is a separate component, so it
    // keeps a Ref and tests it rather than holding a bare pointer.
    engine::Ref<ChestAnimation> ref(wobble);
    chest.OnButtonPressed.Subscribe([ref](shared_ui::ChestButton&) {
      if (ChestAnimation* w = ref.Get()) w->StopPlaying();
    });
    return chest;
  };
  // Both openers fill the same content area of one runner. They and the runner start inactive, so
  // nothing of the chest screen covers the menu before a chest opens.
  openerObject.SetActive(false);
  GameObject& bundleObject = Fill(shared_ui::ChestContent(runner), kBundleChestOpenerName);
  bundleObject.AddComponent<BundleChestOpeningUI>();
  bundleObject.SetActive(false);
  runner.gameObject().SetActive(false);

  GameObject& page = *screen.journeyTab;
  GameObject& holder = Rect(page, kDailyRewardHolderName, kStripAnchor, {kStripX, 0}, {700, 280});
  GameObject& misc = Rect(page, "DailyRewardMisc", kStripAnchor, {kStripX, 165}, {700, 40});
  Label(misc, "Title", "DAILY REWARDS", {0.5f, 0.5f}, {0, 0}, {600, 40}, 36);
  // Sparkles popping in turn on both sides of the title.
  std::vector<engine::Ref<GameObject>> spots;
  // The order alternates left and right, so consecutive sparkles change sides. Spots on the left
  // are raised by 8 and those on the right lowered by 6.
  for (float x : {-220.f, 200.f, -170.f, 230.f})
    spots.emplace_back(&Rect(misc, "SparkleSpot", {0.5f, 0.5f}, {x, x < 0 ? 8.f : -6.f}, {10, 10}));
  GameObject& sparkle = Rect(misc, "Sparkle", {0.5f, 0.5f}, {0, 0}, {36, 36});
  // The sparkle is decoration and must not take presses from what lies beneath it.
  Picture(sparkle, "menu_sparkle_a").SetRaycastTarget(false);
  auto* sparkles = sparkle.AddComponent<CustomUIAnimation>();
  sparkles->spriteList = {"menu_sparkle_a", "menu_sparkle_b", "menu_sparkle_c"};
  sparkles->transformList = spots;
  sparkles->scaleUpDuration = 0.35f;
  sparkles->scaleDownDuration = 0.45f;
  sparkles->scaleUpEaseAlpha = engine::Ease::OutBack;  // the pop-in's scale
  sparkles->scaleDownEase = engine::Ease::InQuad;
  sparkles->scaleDownTargetAlpha = 0;

  // The bar row: a lock over each of cards 1 to 3, which shakes when its card is pressed.
  GameObject& bar = Rect(holder, "FillBar", {0.5f, 1.f}, {0, -30}, {680, 40});
  Picture(bar, "daily_bar_background");
  GameObject& fill = Fill(bar, "Fill");
  auto* fillBar = bar.AddComponent<DailyRewardFillBar>();
  fillBar->fillbar = &Picture(fill, "daily_bar_fill");
  // Five stops in quarter steps, one for each of the five pointer targets built below.
  fillBar->fillDestinationList = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
  std::vector<engine::Ref<DisabledButtonClickAnimation>> locks;
  // One target more than there are cards: the fifth is at x 425, outside the bar's half width of
  // 340.
  for (int i = 0; i < 5; ++i) {
    GameObject& target = Rect(bar, "PointerTarget" + std::to_string(i), {0.5f, 0.5f}, {CardX(i), -40}, {10, 10});
    fillBar->triangleTargetTransformList.emplace_back(&target);
  }
  for (int i = 0; i < 4; ++i) {
    GameObject& mark = Rect(bar, "Check" + std::to_string(i), {0.5f, 0.5f}, {CardX(i), 0}, {48, 48});
    Picture(mark, "daily_check");
    mark.SetActive(false);
    fillBar->claimCheckMarkTransformList.emplace_back(&mark);
  }
  // The first card has no lock, so the lists start at card 1: entry 0 is card 1 and entry 2 is
  // card 3.
  for (int i = 1; i < 4; ++i) {
    GameObject& lock = Rect(bar, "Lock" + std::to_string(i), {0.5f, 0.5f}, {CardX(i), 0}, {48, 48});
    Picture(lock, "daily_lock");
    // The same lock goes into two lists, this one for the manager's shake and the fill bar's own.
    // Both are filled in the same pass, so an index means the same card in each.
    locks.emplace_back(lock.AddComponent<DisabledButtonClickAnimation>());
    fillBar->lockTransformList.emplace_back(&lock);
  }
  // Starts exactly on pointer target 0.
  GameObject& pointer = Rect(bar, "Pointer", {0.5f, 0.5f}, {CardX(0), -40}, {40, 40});
  Picture(pointer, "daily_pointer");
  fillBar->triangleTransform = &pointer;

  GameObject& cards = Rect(holder, "Cards", {0.5f, 0.45f}, {0, 0}, {680, 200});
  // Takes the same spot in the holder as the row of cards and starts hidden, so the two do not
  // overlap at first.
  GameObject& refresh = Rect(holder, kDailyRefreshButtonName, {0.5f, 0.45f}, {0, 0}, {520, 180});
  auto& refreshButton = MakeButton(refresh, "daily_refresh");
  refresh.AddComponent<ButtonAnimation>();
  auto* tracker = refresh.AddComponent<DailyRewardRefreshTracker>();
  tracker->refreshButton = &refreshButton;
  tracker->dailyRefreshTimerLabel = &Label(refresh, "Timer", "", {0.5f, 0.3f}, {0, 0}, {480, 50}, 34);
  Label(refresh, "Caption", "NEW REWARDS NOW", {0.5f, 0.7f}, {0, 0}, {480, 60}, 40);
  GameObject& pay = Rect(refresh, "PayIcon", {0.92f, 0.5f}, {0, 0}, {50, 50});
  tracker->rewardImage = &Picture(pay, "RewardIcon");
  refresh.SetActive(false);

  // The manager last, so the channels it raises find their listeners built.
  auto* manager = holder.AddComponent<DailyRewardManager>();
  manager->dailyRewardHolder = &holder;
  manager->dailyRewardMisc = &misc;
  manager->refreshButton = &refreshButton;
  auto slots = DefaultDailyRewardSlots();
  // Copying a slot copies shared pointers, so the manager and the local array refer to the same
  // reward objects.
  manager->rewardSlot0 = slots[0];
  manager->rewardSlot1 = slots[1];
  manager->rewardSlot2 = slots[2];
  manager->rewardSlot3 = slots[3];
  manager->rewardCardContainer = &cards;
  manager->rewardCardTemplate = [](GameObject& container) -> DailyRewardCard& {
    // The index has to be read before the card is built, because the new card becomes a child of
    // the container too. With no children it is 0 and the card goes to x -255; after three cards
    // it is 3 and x is 255. The container should hold nothing but cards.
    const int i = static_cast<int>(container.transform().childCount());
    DailyRewardCard& card = BuildDailyRewardCard(container);
    if (auto* r = card.gameObject().GetComponent<engine::ui::RectTransform>()) r->SetAnchoredPosition({CardX(i % 4), 0});
    // A chest card is not claimed while another chest still opens: nothing is charged then.
    card.canClaim = [] {
      DailyRewardChestOpeningUI* opener = DailyRewardChestOpeningUI::Find();
      shared_ui::ChestSequenceManager* m = opener ? opener->chestSequenceManager() : nullptr;
      // Two conditions, since the runner is shared: the daily opener must be idle and the runner
      // must not have started an opening for anyone. A missing opener or runner does not block the
      // claim.
      return !(opener && opener->IsOpening()) && !(m && m->IsOpeningStarted);
    };
    return card;
  };
  manager->lockDisabledAnimScriptList = locks;
  // The tracker raises this channel and the holder's refreshLink below listens on it, so the
  // refresh button needs no pointer to the manager.
  tracker->onDailyRewardRefresh =
      framework::GameEventChannels::Get<framework::VoidEvent>(framework::kDailyRewardRefreshChannel);
  manager->onFillbarLoad = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kFillbarLoadChannel);
  manager->onFillbarPlay = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kFillbarPlayChannel);
  manager->onLockRefresh = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLockRefreshChannel);
  // The gem rewards' end resumes the strip's countdown.
  auto chestEnd = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kDailyGemRewardEndChannel);
  // The cast picks out the gem rewards; a chest reward gives null and is passed over. A gem reward
  // added to a slot after this loop would have no end channel.
  for (auto* slot : {&manager->rewardSlot0, &manager->rewardSlot1, &manager->rewardSlot2, &manager->rewardSlot3})
    for (auto& r : *slot)
      if (auto* gem = dynamic_cast<DailyRewardGemSO*>(r.get())) gem->onChestEnd = chestEnd;
  auto* links = holder.AddComponent<framework::VoidListener>();
  links->SetGameEvent(chestEnd);
  engine::Ref<DailyRewardManager> ref(manager);
  links->eventResponse.AddListener([ref](const framework::Void&) {
    if (DailyRewardManager* m = ref.Get()) m->PlayTimer();
  });
  engine::Ref<DailyRewardFillBar> barRef(fillBar);
  // Adds one listener per channel, each bound to a fill bar method. The inner callback outlives
  // this function, so it copies barRef and op; only the outer helper, used just below, captures by
  // reference.
  auto listen = [&](const std::shared_ptr<framework::VoidEvent>& channel, void (DailyRewardFillBar::*op)()) {
    auto* l = bar.AddComponent<framework::VoidListener>();
    l->SetGameEvent(channel);
    l->eventResponse.AddListener([barRef, op](const framework::Void&) {
      if (DailyRewardFillBar* b = barRef.Get()) (b->*op)();
    });
  };
  listen(manager->onFillbarLoad, &DailyRewardFillBar::LoadFillbar);
  listen(manager->onFillbarPlay, &DailyRewardFillBar::PlayFillBar);
  listen(manager->onLockRefresh, &DailyRewardFillBar::PlayRefreshReset);
  auto* refreshLink = holder.AddComponent<framework::VoidListener>();
  refreshLink->SetGameEvent(tracker->onDailyRewardRefresh);
  refreshLink->eventResponse.AddListener([ref](const framework::Void&) {
    if (DailyRewardManager* m = ref.Get()) m->RefreshRewardsButtonResponse();
  });
}

}  // namespace menu
