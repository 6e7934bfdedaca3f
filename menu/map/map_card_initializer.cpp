/*
 * Brings the saved progress into the card records and the shared selection, then opens the
 * carousel there. Awake may first raise the saved index, and InitMaps reads it again, so the save
 * has to come before it.
 */
#include "menu/map/map_card_initializer.h"

#include "framework/saving/current_level_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu {
namespace {

// The stored card index, refused (said once, read as 0) when no card of this map has it.
int StoredMapLevel(const MapCardManagerSO* cards) {
  return cards ? framework::LastUnlockedMapIndexSaver::Load(cards->Count()) : framework::LastUnlockedMapIndexSaver::Load();
}

}  // namespace

void MapCardInitializer::Awake() {
  if (!currentLevelIndex) currentLevelIndex = std::make_shared<framework::IntSO>();
  const int mapLevel = StoredMapLevel(mapCardManagerSo.get());
  const int current = framework::CurrentLevelSaver::Load();
  currentLevelIndex->Value = current;
  const int n = mapCardManagerSo ? mapCardManagerSo->Count() : 0;
  // With 5 cards, a stored index of 1 and a current level of 2, index 2 is saved. A current level
  // of 4 is not, as that is the closing card.
  if (current >= mapLevel && current < n - 1 && shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu))
    framework::LastUnlockedMapIndexSaver::Save(current);
  InitMaps();
  if (auto* snap = scrollSnap.Get()) snap->SetStartingPage(currentLevelIndex->Value);
}

void MapCardInitializer::InitMaps() {
  const int m = StoredMapLevel(mapCardManagerSo.get());
  if (mapCardManagerSo) {
    auto& cards = mapCardManagerSo->mapCardList;
    const int n = static_cast<int>(cards.size());
    // With n = 5 and m = 2, cards 0, 1, 2 and 4 are unlocked and card 3 stays locked.
    for (int k = 0; k < n; ++k)
      if (cards[static_cast<std::size_t>(k)]) cards[static_cast<std::size_t>(k)]->IsUnlocked = k == n - 1 || k <= m;
  }
  if (currentLevelIndex) currentLevelIndex->Value = m;
}

}  // namespace menu
