#include "shared_ui/chests/chest_reward_panel.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "framework/extensions/enumerable_extensions.h"
#include "shared_ui/chests/chest_button.h"

namespace shared_ui {

using battle::Rarity;
using battle::WeaponStoreData;

void ChestRewardPanel::Awake() {
  if (weaponStoreDataList) return;
  engine::Engine& e = engine();
  if (std::filesystem::exists(e.assets().Root() / (std::string(kWeaponListAsset) + ".json")))
    weaponStoreDataList = e.assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset);
  if (!weaponStoreDataList) engine::log::Error("ChestRewardPanel: no weapon list; chests draw no cards");
}

std::vector<RewardCard> ChestRewardPanel::SetCards(const ChestButton& chest) {
  std::vector<RewardCard> cards;
  if (!weaponStoreDataList) {
    engine::log::Error("THERE IS NO DATA LIST FOR WEAPONS");
    return cards;
  }
  if (!chest.CardProbabilitySo()) {
    engine::log::Error("ChestRewardPanel: chest " + chest.name() + " has no card table; it draws no cards");
    return cards;
  }
  std::vector<std::shared_ptr<WeaponStoreData>> pool = weaponStoreDataList->WeaponStoreDatas;
  for (int i = 0; i < chest.cardCount; ++i) {
    RewardCard card = CreateCard(pool, chest, i == 0);
    if (!card.WeaponStoreData) {
      // Crediting or showing it would have no weapon to name.
      engine::log::Warning("ChestRewardPanel: card " + std::to_string(i) + " of " + chest.name() +
                           " found no weapon; left out");
      continue;
    }
    if (auto it = std::find(pool.begin(), pool.end(), card.WeaponStoreData); it != pool.end()) pool.erase(it);
    cards.push_back(std::move(card));
  }
  return cards;
}

RewardCard ChestRewardPanel::CreateCard(std::vector<std::shared_ptr<WeaponStoreData>>& pool,
                                        const ChestButton& chest, bool canCreateRarerCard) {
  const CardProbabilitySO& table = *chest.CardProbabilitySo();
  const float v = engine().random().Value();
  const CardProbability* row = nullptr;
  if (canCreateRarerCard && chest.hasSpecificRarity && chest.ChestRarity != Rarity::Common) {
    const auto index = static_cast<std::size_t>(chest.ChestRarity);
    if (index < table.cardProbability.size()) row = &table.cardProbability[index];
    else  // a Legendary chest: its tables have no such row, so its first card is rolled too
      engine::log::Warning(std::string("ChestRewardPanel: the card table has no ") +
                           battle::RarityName(chest.ChestRarity) + " row; the first card is rolled");
  }
  if (!row) row = PickRow(table, v);
  if (!row) return {};
  RewardCard card;
  card.WeaponStoreData = GetCardStoreData(row->Rarity, pool);
  card.Count = DrawCount(*row);
  return card;
}

std::shared_ptr<WeaponStoreData> ChestRewardPanel::GetCardStoreData(Rarity rarity,
                                                                    std::vector<std::shared_ptr<WeaponStoreData>>& pool) {
  if (pool.empty()) engine::log::Error("THERE IS NO DATA LIST FOR WEAPONS");
  framework::EnumerableExtensions::Shuffle(pool);
  for (const auto& w : pool)
    if (w && w->rarity == rarity) return w;
  engine::log::Warning("CURRENT RARITY COULDN'T FOUND");
  // The weapon list holds few weapons of each rarity (two Common ones), so a four-card chest
  // can use up the rarity it rolls and every Common weapon. It then takes the lowest rarity
  // still in the pool, so it shows its full count. A Legendary weapon comes only from a row of
  // its own: it is sold, never a stand-in.
  for (Rarity fallback : {Rarity::Common, Rarity::Rare, Rarity::Epic})
    for (const auto& w : pool)
      if (w && w->rarity == fallback) return w;
  return nullptr;
}

const CardProbability* ChestRewardPanel::PickRow(const CardProbabilitySO& table, float v) {
  const std::size_t rows = std::min<std::size_t>(table.cardProbability.size(), kRarityCount);
  float sum = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    sum += table.cardProbability[i].Percentage;
    if (v <= sum) return &table.cardProbability[i];
  }
  return nullptr;
}

int ChestRewardPanel::DrawCount(const CardProbability& row) {
  if (row.MaxCount <= row.MinCount) return row.MinCount;
  return engine::Engine::Current().random().Range(row.MinCount, row.MaxCount);
}

}  // namespace shared_ui
