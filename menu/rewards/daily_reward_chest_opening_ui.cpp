/*
 * Opens a single chest on the shared chest runner and cleans up once the runner reports the end.
 * StartDailyReward claims the runner, builds the chest, credits its cards and registers two
 * callbacks: a tap activates the chest, and OnChestFinished leads to SetDailyChestFinish. That
 * method drops both, clears hasStarted and hides what the start had shown. CanStart and its
 * counterpart in the bundle opener check each other, which keeps the two from using the runner
 * together.
 */
#include "menu/rewards/daily_reward_chest_opening_ui.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "menu/rewards/bundle_chest_opening_ui.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/tabs/tab_notification.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace menu {

using shared_ui::ChestButton;
using shared_ui::ChestSequenceManager;

ChestSequenceManager* DailyRewardChestOpeningUI::chestSequenceManager() {
  if (!manager_) {
    // The menu's chest screen stays hidden between openings, where the singleton lookup
    // does not see it.
    ChestSequenceManager* m = ChestSequenceManager::Instance();
    if (!m) m = engine().FindObjectOfType<ChestSequenceManager>(true);
    manager_ = engine::Ref<ChestSequenceManager>(m);
  }
  return manager_.Get();
}

DailyRewardChestOpeningUI* DailyRewardChestOpeningUI::Find() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().FindObjectOfType<DailyRewardChestOpeningUI>(true);
}

// The bundle opener is looked up in the scene on each call, hidden or not; when there is none,
// hasStarted alone decides.
bool DailyRewardChestOpeningUI::CanStart() const {
  if (hasStarted) return false;
  BundleChestOpeningUI* bundles = BundleChestOpeningUI::Find();
  return !(bundles && bundles->IsOpening());
}

bool DailyRewardChestOpeningUI::StartDailyReward(battle::Rarity chestRarity, DailyChestSource source) {
  // Checked before any state changes, so a refused start leaves a running opening's chest, tokens
  // and source untouched.
  if (!CanStart()) return false;
  ChestSequenceManager* m = chestSequenceManager();
  if (!m) {
    engine::log::Error("DailyRewardChestOpeningUI: no chest runner in the scene");
    return false;
  }
  // Must be read before the activation below, so the finish hides the runner only if this opening
  // showed it.
  hidRunner_ = !m->gameObject().activeSelf();
  if (hidRunner_) m->gameObject().SetActive(true);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  shared_ui::SetShown(m->tapToOpenText.Get(), true);
  hasStarted = true;
  source_ = source;
  ChestButton& chest = chestButton ? chestButton(gameObject())
                                   : shared_ui::BuildChest(gameObject(), "DailyChest", shared_ui::ChestStepKind::Daily);
  CurrentChest = engine::Ref<ChestButton>(&chest);
  // The listener holds a reference to the chest, so a tap after the chest is destroyed does
  // nothing.
  engine::Ref<ChestButton> ref = CurrentChest;
  tapToken_ = m->AddTapListener([ref] {
    if (ChestButton* c = ref.Get()) c->ActivateButton();
  });
  // The order matters: the properties for the rarity are set first, then the cards are drawn, and
  // only drawn cards can be credited.
  chest.SetProperties(m->RarityChestProperties[chestRarity]);
  chest.gameObject().SetActive(true);
  chest.SetRewardCards();
  // Credited now: the claim or the price is already paid, and a quit before the tap must
  // not lose the cards.
  chest.EarnRewardCards();
  chest.transform().SetSiblingIndex(1);
  finishToken_ = m->OnChestFinished.Subscribe([this] { SetDailyChestFinish(); });
  return true;
}

void DailyRewardChestOpeningUI::SetDailyChestFinish() {
  framework::QVDebug::Log("DailyChest-Finish", "red");
  // The object is destroyed after a delay, but CurrentChest is cleared at once, so nothing here
  // reaches the old chest in the meantime.
  if (ChestButton* chest = CurrentChest.Get()) engine().Destroy(&chest->gameObject(), 1.f);
  CurrentChest.Reset();
  // A store chest leaves the strip's countdown alone.
  if (source_ == DailyChestSource::Strip)
    if (DailyRewardManager* strip = DailyRewardManager::Instance()) strip->PlayTimer();
  if (ChestSequenceManager* m = chestSequenceManager()) {
    if (finishToken_) m->OnChestFinished.Unsubscribe(finishToken_);
    if (tapToken_) m->RemoveTapListener(tapToken_);
  }
  finishToken_ = tapToken_ = 0;
  // Cleared before the badges update, so anything that asks IsOpening during the update sees the
  // opening as over.
  hasStarted = false;
  gameObject().SetActive(false);
  // The runner is hidden after its listeners are removed, and stays visible if it was already
  // shown before the start.
  if (ChestSequenceManager* m = chestSequenceManager(); m && hidRunner_) m->gameObject().SetActive(false);
  if (TabNotification* badges = TabNotification::Instance()) badges->UpdateNotification();
}

// The finish callback captures this and must not outlive the component. The cached runner is used,
// so no scene search starts during teardown.
void DailyRewardChestOpeningUI::OnDestroy() {
  if (ChestSequenceManager* m = manager_.Get()) {
    if (finishToken_) m->OnChestFinished.Unsubscribe(finishToken_);
    if (tapToken_) m->RemoveTapListener(tapToken_);
  }
}

}  // namespace menu
