/*
 * Drives the level-end choice from the runner's events. Enabling shuffles the chests, gives each a
 * rolled rarity and fresh cards, and subscribes to the runner. When an opening starts the other
 * chests shrink away; when it finishes they come back as paid ones, or the game leaves for the
 * main menu if none is still closed. The subscriptions capture a raw this, so OnDisable has to
 * drop both.
 */
#include "battle_ui/chests/mystery_chest_ui.h"

#include <string>

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/core/qv_debug.h"
#include "framework/extensions/enumerable_extensions.h"
#include "framework/extensions/tween_helpers.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace battle_ui {

using framework::QVDebug;
using shared_ui::ChestButton;
using shared_ui::ChestProbabilitySO;
using shared_ui::ChestSequenceManager;
using shared_ui::FTUEManager;

ChestSequenceManager* MysteryChestUI::Manager() {
  if (!_chestSequenceManager) _chestSequenceManager = ChestSequenceManager::Instance();
  return _chestSequenceManager.Get();
}

battle::Rarity MysteryChestUI::RollRarity(const ChestProbabilitySO* table, float v) {
  if (!table) return battle::Rarity::Common;
  const std::size_t n = std::min<std::size_t>(table->chestProbabilities.size(), kRarityCount);
  float sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += table->chestProbabilities[i].Probability;
    QVDebug::Log("PERCENTAGE: " + std::to_string(sum));
    if (v <= sum) {
      const battle::Rarity r = table->chestProbabilities[i].Rarity;
      QVDebug::Log(std::string("RARITY: ") + battle::RarityName(r));
      return r;
    }
  }
  return battle::Rarity::Common;
}

void MysteryChestUI::OnEnable() {
  ChestSequenceManager* m = Manager();
  framework::EnumerableExtensions::Shuffle(chestList);
  const ChestProbabilitySO* table = m ? m->ChestProbabilities.get() : nullptr;
  const int rarities = table ? static_cast<int>(table->chestProbabilities.size()) : 0;
  for (std::size_t i = 0; i < chestList.size(); ++i) {
    ChestButton* chest = chestList[i].Get();
    if (!chest) continue;
    QVDebug::Log(rarities);
    QVDebug::Log(static_cast<int>(i));
    const float v = engine().random().Value();
    QVDebug::Log("RANDOM: " + std::to_string(v));
    const battle::Rarity rarity = RollRarity(table, v);
    if (m) chest->SetProperties(m->RarityChestProperties[rarity]);
    chest->SetRewardCards();
    if (engine::ui::Image* lock = chest->lockedChest.Get()) {
      lock->gameObject().SetActive(true);
      framework::TweenHelpers::SetAlpha(*lock, 1);
    }
  }
  // The guard keeps a repeated enable from subscribing twice, which would run each handler twice
  // per event. subscribedTo_ records which runner issued the tokens, so OnDisable returns them to
  // that one.
  if (m && !subscribedTo_) {
    finishedToken_ = m->OnChestFinished.Subscribe([this] { OnChestFinished(); });
    initToken_ = m->OnChestOpeningInitialized.Subscribe([this] { OnChestOpeningInit(); });
    subscribedTo_ = m;
  }
  if (m && m->tapToOpenText) {
    if (FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) m->tapToOpenText->SetText(ChestSequenceManager::kChooseOne);
    m->tapToOpenText->gameObject().SetActive(true);
  }
}

void MysteryChestUI::OnDisable() {
  if (ChestSequenceManager* m = subscribedTo_.Get()) {
    m->OnChestFinished.Unsubscribe(finishedToken_);
    m->OnChestOpeningInitialized.Unsubscribe(initToken_);
  }
  subscribedTo_.Reset();
}

void MysteryChestUI::OnChestOpeningInit() {
  ChestSequenceManager* m = Manager();
  ChestButton* current = m ? m->CurrentChest() : nullptr;
  for (auto& ref : chestList) {
    ChestButton* chest = ref.Get();
    if (!chest || chest == current) continue;
    // The tween ends half a second later, when the chest may be gone, so the callback holds a Ref
    // and checks it instead of a raw pointer.
    engine::Ref<ChestButton> keep(chest);
    engine::Scale(chest->transform(), 0.f, kShrinkDuration)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(engine::TimeStream::Real)
        .OnComplete([keep] {
          if (ChestButton* c = keep.Get()) {
            c->gameObject().SetActive(false);
            // Full scale is restored once the chest is hidden, so OnChestFinished only has to
            // switch it on again.
            c->transform().SetLocalScale({1, 1, 1});
          }
        });
  }
}

void MysteryChestUI::OnChestFinished() {
  QVDebug::Log("MysteryChest-Finish");
  // Empty entries don't count as closed. With three chests the first two finishes leave one closed
  // at least, and the third goes to the menu.
  bool allOpened = true;
  for (auto& ref : chestList)
    if (ChestButton* chest = ref.Get(); chest && !chest->IsOpened()) allOpened = false;
  if (allOpened) {
    InGameUIManager* manager = InGameUIManager::Instance();
    if (InGameUI* screen = manager ? manager->InGameUI() : nullptr) screen->GoToMainMenu();
    else engine::log::Warning("MysteryChestUI: no level screen to leave");
    return;
  }
  for (auto& ref : chestList)
    if (ChestButton* chest = ref.Get()) chest->gameObject().SetActive(true);
  for (auto& ref : chestList)
    if (ChestButton* chest = ref.Get(); chest && !chest->IsOpened()) chest->SetChestAsReward();
}

}  // namespace battle_ui
