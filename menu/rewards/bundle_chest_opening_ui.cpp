/*
 * Plays a bundle's chests one after another on a chest runner shared with the single-chest opener.
 * StartBundleChestReward copies the bundle's data and turns its chest amounts into a rarity list;
 * InitBundleChestList then builds hidden chests, credits everything and hands over to
 * LoadBundleChestReward, which shows the chest at BundleChestIndex. A tap activates that chest,
 * and CompleteBundleChest raises the index and loads the next one. Once IsBundleCompleted holds,
 * FinishBundleChestReward drops the listeners, restores the runner's visibility and starts the
 * icon flights.
 */
#include "menu/rewards/bundle_chest_opening_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/economy/ticket_ui.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/shop/bundle.h"
#include "menu/tabs/tab_notification.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"

namespace menu {

using shared_ui::ChestButton;
using shared_ui::ChestSequenceManager;

namespace {

// Null when there is no UI manager, so callers need a path without a counter: crediting goes
// straight to the economy, and the icon flight is skipped.
framework::CurrencyUI* Counter() {
  framework::UIManager* hub = framework::UIManager::Instance();
  return hub ? hub->CurrencyUI() : nullptr;
}

}  // namespace

ChestSequenceManager* BundleChestOpeningUI::chestSequenceManager() {
  if (!manager_) {
    // The menu's chest screen stays hidden between openings, where the singleton lookup
    // does not see it.
    ChestSequenceManager* m = ChestSequenceManager::Instance();
    // The nearest runner up the hierarchy wins over a scene-wide search, whose true argument
    // includes hidden objects. The result is cached, so the search repeats only while the
    // reference is empty.
    if (!m) m = GetComponentInParent<ChestSequenceManager>();
    if (!m) m = engine().FindObjectOfType<ChestSequenceManager>(true);
    manager_ = engine::Ref<ChestSequenceManager>(m);
  }
  return manager_.Get();
}

menu::Bundle* BundleChestOpeningUI::Bundle() const { return bundle_.Get(); }

BundleChestOpeningUI* BundleChestOpeningUI::Find() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().FindObjectOfType<BundleChestOpeningUI>(true);
}

bool BundleChestOpeningUI::CanStart() const {
  if (opening_) return false;
  // One runner for both openers: a daily or store chest being opened holds it.
  if (DailyRewardChestOpeningUI* daily = DailyRewardChestOpeningUI::Find(); daily && daily->IsOpening()) return false;
  // Reads the cached reference without a lookup, as this method is const. Before the first
  // chestSequenceManager() call it is empty, and the two openers' own flags decide alone.
  ChestSequenceManager* m = manager_.Get();
  return !(m && m->IsOpeningStarted);
}

void BundleChestOpeningUI::StartBundleChestReward(menu::Bundle& bundle) {
  if (!CanStart()) {
    engine::log::Error("BundleChestOpeningUI: a chest is being opened; the bundle is not started");
    return;
  }
  ChestSequenceManager* m = chestSequenceManager();
  if (!m) {
    engine::log::Error("BundleChestOpeningUI: no chest runner in the scene");
    return;
  }
  // Held as a reference because the card may go before the end; FlyRewards then starts the icons
  // from this screen's own position. The amounts come from data_.
  bundle_ = engine::Ref<menu::Bundle>(&bundle);
  data_ = bundle.BundleData;
  BundleChestRarityList.clear();
  // The list's order is the opening order. Amounts of 2 common, 0 rare and 1 epic give Common,
  // Common, Epic; a zero or negative amount adds nothing.
  for (int i = 0; i < data_.chestCommonAmount; ++i) BundleChestRarityList.push_back(battle::Rarity::Common);
  for (int i = 0; i < data_.chestRareAmount; ++i) BundleChestRarityList.push_back(battle::Rarity::Rare);
  for (int i = 0; i < data_.chestEpicAmount; ++i) BundleChestRarityList.push_back(battle::Rarity::Epic);
  // Must be read before the runner is activated: at the end the runner is hidden again only if
  // this bundle was what showed it.
  hidRunner_ = !m->gameObject().activeSelf();
  if (hidRunner_) m->gameObject().SetActive(true);
  m->transform().SetAsLastSibling();
  shared_ui::SetShown(m->tapToOpenText.Get(), true);
  InitBundleChestList();
}

void BundleChestOpeningUI::InitBundleChestList() {
  ChestSequenceManager* m = chestSequenceManager();
  if (!m) return;
  // From here CanStart refuses another bundle, and the daily opener, which asks IsOpening, refuses
  // as well.
  opening_ = true;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // IsBundleCompleted compares this count with the new list's size, so a leftover value would end
  // the bundle early: a count of 3 against a list of 2 chests would finish before the first one is
  // shown.
  m->OpenedChestCount = 0;
  BundleChestIndex = 0;
  BundleChestList.clear();
  for (battle::Rarity rarity : BundleChestRarityList) {
    framework::QVDebug::Log(battle::RarityName(rarity), "white");
    ChestButton& chest = chestButton ? chestButton(gameObject())
                                     : shared_ui::BuildChest(gameObject(), "BundleChest", shared_ui::ChestStepKind::Bundle);
    chest.SetProperties(m->RarityChestProperties[rarity]);
    chest.SetRewardCards();
    // Built hidden, since all the chests exist at once and LoadBundleChestReward shows them one at
    // a time.
    chest.gameObject().SetActive(false);
    chest.transform().SetSiblingIndex(1);
    BundleChestList.emplace_back(&chest);
    // Credited now: a quit before the last chest must lose only the animations.
    chest.EarnRewardCards();
  }
  if (data_.gemAmount > 0) {
    // One of the two branches runs, so the gems are added once whether or not a counter exists.
    // The flight at the end repeats the amount only as an animation.
    if (framework::CurrencyUI* counter = Counter())
      counter->AddMoneyDirectly(data_.gemAmount);
    else
      framework::GameEconomy::AdjustPlayerMoney(data_.gemAmount);
  }
  if (data_.ticketAmount > 0) framework::TicketManager::EarnTicket(data_.ticketAmount);
  // The token check keeps this to one subscription. The callback captures this, so the token has
  // to be given back in FinishBundleChestReward or OnDestroy.
  if (!finishToken_)
    finishToken_ = m->OnChestFinished.Subscribe([this] {
      // The runner's last step clears every tap listener after it has moved us on, so the
      // next chest's tap is listened for once that opening has ended.
      if (opening_ && CurrentChest) ListenForTap();
    });
  // A bundle without chests completes inside this call: its gems and tickets are already added,
  // and OnBundleOpeningFinished runs before OnBundleOpeningInitialized.
  LoadBundleChestReward();
  if (OnBundleOpeningInitialized) OnBundleOpeningInitialized();
}

bool BundleChestOpeningUI::IsBundleCompleted() {
  ChestSequenceManager* m = chestSequenceManager();
  // Either count can end the bundle. A chest passed over because it is gone raises the index
  // alone, so with 3 chests and one of them lost the index reaches 3 while the runner may have
  // counted 2. Without a runner the index serves for both.
  const int opened = m ? m->OpenedChestCount : BundleChestIndex;
  return opened >= static_cast<int>(BundleChestList.size()) || BundleChestIndex >= static_cast<int>(BundleChestList.size());
}

void BundleChestOpeningUI::LoadBundleChestReward() {
  if (ChestButton* shown = CurrentChest.Get()) {
    // The last step of its opening is still running: the object goes at the frame's end.
    shown->gameObject().SetActive(false);
    engine().Destroy(&shown->gameObject());
  }
  // Cleared before the completion check, so that after the last chest the finish callback finds no
  // chest to listen for.
  CurrentChest.Reset();
  if (IsBundleCompleted()) {
    FinishBundleChestReward();
    return;
  }
  CurrentChest = BundleChestList[static_cast<std::size_t>(BundleChestIndex)];
  ChestButton* chest = CurrentChest.Get();
  if (!chest) {
    // A chest destroyed from outside cannot be opened (its cards are credited): pass it over.
    engine::log::Warning("BundleChestOpeningUI: bundle chest " + std::to_string(BundleChestIndex) + " is gone");
    // This calls back into LoadBundleChestReward. Each pass raises the index, so a run of lost
    // chests ends at the list's size.
    CompleteBundleChest();
    return;
  }
  chest->gameObject().SetActive(true);
  ChestSequenceManager* m = chestSequenceManager();
  // Covers the case where no opening is running, such as the first chest. When the runner is still
  // in its last step, the OnChestFinished callback adds the listener instead.
  if (m && !m->IsOpeningStarted) ListenForTap();
}

void BundleChestOpeningUI::ListenForTap() {
  ChestSequenceManager* m = chestSequenceManager();
  if (!m) return;
  // The old listener goes first, so one tap cannot activate the chest twice.
  if (tapToken_) m->OnTapPressed.Unsubscribe(tapToken_);
  tapToken_ = m->AddTapListener([this] { OpenChest(); });
}

// Uses the cached runner, so closing never starts a scene search. The token is zeroed even when
// the runner is gone.
void BundleChestOpeningUI::StopListening() {
  ChestSequenceManager* m = manager_.Get();
  if (m && tapToken_) m->RemoveTapListener(tapToken_);
  tapToken_ = 0;
}

void BundleChestOpeningUI::OpenChest() {
  if (ChestButton* chest = CurrentChest.Get()) chest->ActivateButton();
}

void BundleChestOpeningUI::CompleteBundleChest() {
  // The index has to move before the load, which reads it to pick the next chest.
  ++BundleChestIndex;
  LoadBundleChestReward();
}

// The finished callback runs first, while opening_ is still true and the lists are still filled,
// so a bundle started from inside it is refused. FlyRewards comes after the cleanup and needs just
// data_ and bundle_, which are kept.
void BundleChestOpeningUI::FinishBundleChestReward() {
  if (OnBundleOpeningFinished) OnBundleOpeningFinished();
  StopListening();
  if (ChestSequenceManager* m = manager_.Get()) {
    if (finishToken_) m->OnChestFinished.Unsubscribe(finishToken_);
    if (hidRunner_) m->gameObject().SetActive(false);
  }
  finishToken_ = 0;
  hidRunner_ = false;
  opening_ = false;
  gameObject().SetActive(false);
  BundleChestIndex = 0;
  BundleChestList.clear();
  FlyRewards();
  if (TabNotification* badges = TabNotification::Instance()) badges->UpdateNotification();
}

void BundleChestOpeningUI::FlyRewards() {
  framework::CurrencyUI* counter = Counter();
  if (!counter) return;
  const engine::Vector3 from = bundle_ ? bundle_->transform().position() : transform().position();
  framework::TicketUI* ticketUI = counter->TicketUI();
  engine::GameObject* ticketTarget = nullptr;
  // The third ticket object is the landing point. With fewer than three, the target stays null and
  // the tickets, already credited, get no flight.
  if (ticketUI && ticketUI->TicketObjects().size() >= 3) ticketTarget = ticketUI->TicketObjects()[2].Get();
  const bool gems = data_.gemAmount > 0;
  const bool tickets = data_.ticketAmount > 0 && ticketTarget;
  if (!gems && !tickets) return;
  // Raised only after the check that at least one flight will start, since landed is what lowers
  // it again.
  if (framework::RayBlocker* blocker = framework::RayBlocker::Instance()) blocker->EnableTransparentRay();
  // The count lives apart from this component, so a flight that ends after the screen is gone
  // still lowers the blocker.
  std::shared_ptr<int> flights = flights_;
  *flights += (gems ? 1 : 0) + (tickets ? 1 : 0);
  // With gems and tickets both flying the count goes from 0 to 2: the first landing leaves 1 and
  // returns, the second reaches 0 and lowers the blocker. Adding to the count, not setting it,
  // keeps the blocker up for an earlier bundle's flights too.
  auto landed = [flights] {
    if (--*flights > 0) return;
    if (framework::RayBlocker* blocker = framework::RayBlocker::Instance()) blocker->DisableTransparentRay();
  };
  if (gems) {
    const engine::Transform* target = counter->Target();
    counter->MoneyAnimation(data_.gemAmount, from, target ? target->position() : counter->transform().position(),
                            kGemIcons, landed);
  }
  if (tickets) counter->TicketAnimation(from, ticketTarget->transform().position(), kTicketIcons, landed);
}

// Both callbacks capture this, so they must leave the runner before this component goes.
void BundleChestOpeningUI::OnDestroy() {
  if (ChestSequenceManager* m = manager_.Get()) {
    if (finishToken_) m->OnChestFinished.Unsubscribe(finishToken_);
    if (tapToken_) m->OnTapPressed.Unsubscribe(tapToken_);
  }
  finishToken_ = tapToken_ = 0;
}

}  // namespace menu
