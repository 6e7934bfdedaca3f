#include "bots/menu_bot.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/rarity.h"
#include "battle/weapon_store_data.h"
#include "bots/bot_support.h"
#include "bots/guidance.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/flow/ftue_type.h"
#include "framework/ui/i_panel.h"
#include "framework/ui/panel_manager.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "menu/map/journey_tab.h"
#include "menu/map/start_map.h"
#include "menu/menu_screen.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/rewards/daily_reward_refresh_tracker.h"
#include "menu/rewards/daily_reward_so.h"
#include "menu/shop/piggy_bank.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/game_panel.h"

namespace bots {

using menu::DailyRewardCard;
using menu::DailyRewardChestOpeningUI;
using menu::DailyRewardChestSO;
using menu::DailyRewardGemSO;
using menu::DailyRewardManager;
using menu::DailyRewardSO;
using menu::MainMenuFtueStartMap;
using menu::MenuTabType;
using menu::PiggyBank;
using menu::StartMap;
using menu::TabSwitching;
using menu::WeaponBaseState;
using menu::WeaponScroll;
using menu::WeaponStateHandler;
using menu::WeaponStateId;
using menu::WeaponStateManager;
using menu::WeaponStore;

namespace {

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

MenuBot::MenuBot(engine::Engine& engine)
    : engine_(engine),
      weaponList_(menu::kWeaponListName),
      journeyFooter_(menu::kJourneyFooterButtonName),
      weaponsFooter_(menu::kWeaponsFooterButtonName),
      mapStart_(menu::kMapStartButtonName) {
  for (const char* name : {"X", "ExitButton", "CloseButton", "ClaimButton", "Break", "Lose"})
    closeButtons_.push_back({KeptByName(name), KeptByName(name)});
}

KeptByName& MenuBot::CardButton(const std::string& name) {
  return cardButtons_.try_emplace(name, name).first->second;
}

bool MenuBot::Press(engine::GameObject* g) {
  if (!PressIfPressable(engine_, g)) return false;
  ++presses_;
  waitUntil_ = engine_.time().frameCount + kSettleFrames;
  return true;
}

bool MenuBot::BringIntoView(WeaponStore& card) {
  engine::ui::Input& input = engine::ui::Input::Of(engine_);
  engine::GameObject* list = weaponList_.Shown(engine_);
  engine::GameObject* tap = CardButton(menu::kCardMainButtonName).Below(card.gameObject());
  if (!list || !tap) return false;
  const auto view = input.ScreenCenterOf(*list);
  const auto at = input.ScreenCenterOf(*tap);
  if (!view || !at) return false;
  // The list and the footer on the reference canvas, in screen pixels.
  engine::ui::Canvas* canvas = list->GetComponentInParent<engine::ui::Canvas>();
  const float scale =
      canvas ? canvas->rootCanvas()->scaleFactor() : static_cast<float>(engine_.screenHeight) / 1920.f;
  const float half = 575.f * scale, margin = 40.f * scale, footerTop = 220.f * scale;
  const float low = std::max(view->y - half, footerTop) + margin, high = view->y + half - margin;
  if (at->y >= low && at->y <= high) {
    drags_ = 0;
    return false;
  }
  if (++drags_ > kMaxDragsPerCard) return false;  // the list goes no further: press where it is
  const float target = (low + high) / 2;
  const float move = std::clamp(target - at->y, -half, half);
  input.Drag(*view, {view->x, view->y + move}, 8);
  waitUntil_ = engine_.time().frameCount + 30;  // the drag, then the list at rest
  return true;
}

bool MenuBot::PressOnCard(WeaponStore& card, const char* buttonName) {
  WeaponStateHandler* h = card.StateHandler();
  if (!h || !h->currentState()) return false;
  if (BringIntoView(card)) return true;
  if (!Expanded(h->currentState()->Id()))
    return Press(CardButton(menu::kCardMainButtonName).Below(card.gameObject()));
  if (!Press(CardButton(buttonName).Below(card.gameObject()))) return false;
  const std::string pressed = buttonName;
  if (pressed == menu::kCardUnlockName) ++unlocks_;
  if (pressed == menu::kCardUpgradeName) ++upgrades_;
  return true;
}

namespace {

float PowerAt(const WeaponStore& card, int level) {
  const auto& stats = card.WeaponInGameStatData();
  if (!stats || stats->WeaponLevelData.empty()) return 0;
  const int c = std::clamp(level, 0, static_cast<int>(stats->WeaponLevelData.size()) - 1);
  return stats->WeaponLevelData[static_cast<std::size_t>(c)].power;
}
float PowerNow(const WeaponStore& card) { return PowerAt(card, card.CurrentWeaponLevel()); }

// The level an owned weapon reaches when the gems and blueprints held now are spent on it,
// one step after another (each step pays its own price from what is left).
int ReachableLevel(const WeaponStore& card) {
  const battle::WeaponStoreData* data = card.WeaponStoreData();
  int level = card.CurrentWeaponLevel();
  if (!data) return level;
  long long gems = framework::GameEconomy::PlayerMoney();
  int blueprints = data->blueprintCount;
  for (int next = std::max(0, card.NextWeaponLevel()); next < static_cast<int>(data->weaponPriceList.size()); ++next) {
    const auto& step = data->weaponPriceList[static_cast<std::size_t>(next)];
    if (gems < step.gemPrice || blueprints < step.requiredCount) break;
    gems -= step.gemPrice;
    blueprints -= step.requiredCount;
    level = next;
  }
  return level;
}

}  // namespace

bool MenuBot::WeaponsStep() {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  if (!manager || presses_ >= kMaxPressesPerVisit) return false;
  if (WeaponScroll* scroll = manager->WeaponListScroll.Get(); scroll && scroll->Scrolling()) return true;  // wait
  WeaponStore* equipped = manager->EquippedWeapon();
  const auto& cards = manager->weaponList;

  // Unlocks first, in list order: each one that the gems and blueprints pay for (a legendary
  // weapon is bought in the shop, not unlocked).
  for (const auto& ref : cards) {
    WeaponStore* card = ref.Get();
    if (card && card->NextWeaponLevel() == 0 && card->CanBuy() && card->WeaponStoreData() &&
        card->WeaponStoreData()->rarity != battle::Rarity::Legendary)
      return PressOnCard(*card, menu::kCardUnlockName);
  }
  // The strongest owned weapon is the one to carry (the first of equals).
  WeaponStore* best = nullptr;
  for (const auto& ref : cards) {
    WeaponStore* card = ref.Get();
    if (card && card->NextWeaponLevel() > 0 && (!best || PowerNow(*card) > PowerNow(*best))) best = card;
  }
  if (best && best != equipped && (!equipped || PowerNow(*best) > PowerNow(*equipped))) {
    const WeaponBaseState* s = best->StateHandler() ? best->StateHandler()->currentState() : nullptr;
    const bool max = s && (s->Id() == WeaponStateId::MaxLevel || s->Id() == WeaponStateId::MaxLevelExtended);
    return PressOnCard(*best, max ? menu::kCardEquipMediumName : menu::kCardEquipName);
  }
  if (equipped && equipped->CanBuy()) return PressOnCard(*equipped, menu::kCardUpgradeName);
  // Another weapon that the gems and blueprints held would raise past the carried one (the one
  // that would end strongest): upgraded step by step, then carried once it is the strongest.
  WeaponStore* raise = nullptr;
  float raisedPower = equipped ? PowerNow(*equipped) : 0;
  for (const auto& ref : cards) {
    WeaponStore* card = ref.Get();
    if (!card || card == equipped || card->NextWeaponLevel() <= 0 || !card->CanBuy()) continue;
    const float reach = PowerAt(*card, ReachableLevel(*card));
    if (reach > raisedPower) {
      raise = card;
      raisedPower = reach;
    }
  }
  if (raise) return PressOnCard(*raise, menu::kCardUpgradeName);
  return false;
}

namespace {

std::string Describe(const DailyRewardSO* reward) {
  if (auto* gems = dynamic_cast<const DailyRewardGemSO*>(reward)) return "gems:" + std::to_string(gems->gemRewardAmount);
  if (auto* chest = dynamic_cast<const DailyRewardChestSO*>(reward))
    return std::string("chest:") + battle::RarityName(chest->rarity);
  return "reward";
}

}  // namespace

bool MenuBot::DailyStep() {
  DailyRewardManager* strip = DailyRewardManager::Instance();
  if (!strip) return false;
  const long long frame = engine_.time().frameCount;
  if (dailyUntil_ == 0) dailyUntil_ = frame + kMaxDailyFrames;
  if (frame > dailyUntil_) return false;

  // A chest won: tapped through its opening, as a player taps the screen.
  if (!dailyOpener_ || dailyOpener_->gameObject().destroyPending())
    dailyOpener_ = engine::Ref<DailyRewardChestOpeningUI>(DailyRewardChestOpeningUI::Find());
  if (DailyRewardChestOpeningUI* opener = dailyOpener_.Get(); opener && opener->IsOpening()) {
    shared_ui::ChestSequenceManager* runner = opener->chestSequenceManager();
    engine::ui::Button* tap = runner ? runner->TapButton.Get() : nullptr;
    if (tap && Press(&tap->gameObject())) waitUntil_ = frame + kChestTapFrames;
    return true;
  }
  // A claim pressed: paid once the strip moved on; not paid once its button takes presses again
  // (a video closed early, failed or missing).
  if (dailyPending_) {
    const int now = dailyRefresh_ ? strip->rewardSlotIndex : DailyRewardManager::currentRewardCardIndex;
    if (now != dailyBefore_) {
      dailyClaims_.push_back(dailyWhat_);
      dailyPending_.Reset();
      if (dailyRefresh_) dailyTried_ = {4};  // a new set: its first card is ready
    } else if (dailyPending_->IsInteractable() || !dailyPending_->gameObject().activeInHierarchy()) {
      dailyPending_.Reset();
    }
    return true;
  }
  for (std::size_t i = 0; i < strip->rewardCardList.size(); ++i) {
    DailyRewardCard* card = strip->rewardCardList[i].Get();
    const int index = static_cast<int>(i);
    if (!card || dailyTried_.count(index) || !card->rewardedObject || !card->rewardedObject->activeInHierarchy() ||
        !card->mainButton)
      continue;
    dailyTried_.insert(index);
    const auto reward = strip->RewardOf(index);
    dailyWhat_ = Describe(reward.get());
    dailyBefore_ = DailyRewardManager::currentRewardCardIndex;
    dailyRefresh_ = false;
    if (Press(&card->mainButton->gameObject())) {
      dailyPending_ = card->mainButton;
      return true;
    }
  }
  engine::ui::Button* refresh = strip->refreshButton.Get();
  if (refresh && !dailyTried_.count(4) && refresh->gameObject().activeInHierarchy()) {
    dailyTried_.insert(4);
    dailyWhat_ = "refresh";
    dailyBefore_ = strip->rewardSlotIndex;
    dailyRefresh_ = true;
    if (Press(&refresh->gameObject())) {
      dailyPending_ = strip->refreshButton;
      return true;
    }
  }
  return false;
}

bool MenuBot::ClosePopup() {
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
  if (!current) return false;
  framework::IPanel* panel = current->Panel.Get();
  auto* component = dynamic_cast<engine::Component*>(panel);
  if (!panel || !component || !panel->CanClick()) return true;  // appearing: wait
  auto* bank = dynamic_cast<PiggyBank*>(panel);
  if (bank && bank->breaking()) return true;  // the break plays, then closes the bank
  // A popup's buttons can sit on a panel kept apart from its component (the piggy bank's
  // panel lives in the popup layer): look in both.
  std::vector<engine::GameObject*> roots{&component->gameObject()};
  if (auto* game = dynamic_cast<shared_ui::GamePanel*>(panel); game && game->panelTransform)
    roots.push_back(game->panelTransform.Get());
  // Its close button, as a player would; a reveal is clicked through; a full piggy bank, whose
  // close is locked, is broken (or let go); else the background.
  for (std::size_t n = 0; n < closeButtons_.size(); ++n)
    for (std::size_t r = 0; r < roots.size(); ++r)
      if (Press(closeButtons_[n][r].Below(*roots[r]))) return true;
  Press(&component->gameObject());
  return true;
}

bool MenuBot::Act() {
  if (phase_ == Phase::Done) return true;
  if (phase_ == Phase::Starting) {
    // The press is taken in the next frame's input; done once the map is starting.
    if (!startMap_ || startMap_->gameObject().destroyPending())
      startMap_ = engine::Ref<StartMap>(engine_.FindObjectOfType<StartMap>());
    StartMap* map = startMap_.Get();
    if (map && map->Starting()) {
      phase_ = Phase::Done;
      return true;
    }
    return false;
  }
  const long long frame = engine_.time().frameCount;
  if (frame < waitUntil_) return false;
  if (ClosePopup()) return false;  // a popup over the menu (an offer, a reveal) comes first
  TabSwitching* tabs = TabSwitching::Instance();
  if (!tabs) return false;
  // A new player's guidance comes before anything of the bot's own: the copy its hand points
  // at is pressed once it shows; its last press starts the map's card.
  if (shared_ui::FTUESequence* step = PlayingStep(framework::FTUEType::MainMenu)) {
    engine::ui::Button* copy = GuidedCopy();
    const bool starts = dynamic_cast<MainMenuFtueStartMap*>(step) != nullptr;
    if (!copy || !Press(&copy->gameObject())) return false;
    ++guided_;
    if (starts) phase_ = Phase::Starting;
    return false;
  }
  switch (phase_) {
    case Phase::Settle:
      if (tabs->currentMenuTab == MenuTabType::NONE) return false;
      waitUntil_ = frame + kSettleFrames;
      phase_ = Phase::Daily;
      return false;
    case Phase::Daily:
      // The strip stands on the journey tab.
      if (tabs->currentMenuTab != MenuTabType::JOURNEY) {
        if (!Press(journeyFooter_.Shown(engine_))) phase_ = Phase::OpenWeapons;
        return false;
      }
      if (!DailyStep()) phase_ = Phase::OpenWeapons;
      return false;
    case Phase::OpenWeapons:
      if (tabs->currentMenuTab == MenuTabType::WEAPONS) phase_ = Phase::Weapons;
      else Press(weaponsFooter_.Shown(engine_));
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
      if (tabs->currentMenuTab == MenuTabType::JOURNEY) phase_ = Phase::Start;
      else Press(journeyFooter_.Shown(engine_));
      return false;
    case Phase::Start:
      if (Press(mapStart_.Shown(engine_))) phase_ = Phase::Starting;
      return false;
    case Phase::Starting:  // handled above
    case Phase::Done: return true;
  }
  return false;
}

}  // namespace bots
