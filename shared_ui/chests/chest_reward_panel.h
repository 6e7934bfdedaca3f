#pragma once
// The card draw of every chest: cards are drawn from the list of all weapons with one
// weighted roll per card over the chest's card table; no weapon comes twice in one chest and
// the first card of a rare or epic chest with a fixed rarity takes that rarity's row.
//
// A rarity with no weapon left falls back to a Common weapon, else to the lowest other rarity
// left below Legendary, with its row's count. Every card returned names a weapon: a roll that
// lands on no row, or a pool with nothing left to fall back on, gives no card (logged).
#include <memory>
#include <vector>

#include "battle/rarity.h"
#include "battle/weapon_store_data_list.h"
#include "framework/core/singleton.h"
#include "shared_ui/chests/card_probability_so.h"
#include "shared_ui/chests/reward_card.h"

namespace shared_ui {

class ChestButton;

class ChestRewardPanel : public framework::Singleton<ChestRewardPanel> {
 public:
  static constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";
  static constexpr int kRarityCount = 4;  // members of battle::Rarity

  // The draw pool; loaded from kWeaponListAsset when the scene sets none.
  std::shared_ptr<battle::WeaponStoreDataList> weaponStoreDataList;

  void Awake() override;

  // The cards of one chest in draw order (the chest's cardCount, table and rarity).
  std::vector<RewardCard> SetCards(const ChestButton& chest);
  // One card; its weapon is left in the pool (SetCards takes it out).
  RewardCard CreateCard(std::vector<std::shared_ptr<battle::WeaponStoreData>>& pool,
                        const ChestButton& chest, bool canCreateRarerCard);
  // A weapon of that rarity from the (shuffled) pool, else the first Common one, else the first
  // Rare, then Epic one; else null.
  static std::shared_ptr<battle::WeaponStoreData> GetCardStoreData(
      battle::Rarity rarity, std::vector<std::shared_ptr<battle::WeaponStoreData>>& pool);

  // The row a roll v lands on: the first of at most kRarityCount rows whose running share
  // reaches v; null when none does.
  static const CardProbability* PickRow(const CardProbabilitySO& table, float v);
  // Blueprints of a card of that row: MinCount .. MaxCount - 1, or MinCount when that range
  // is empty.
  static int DrawCount(const CardProbability& row);
};

}  // namespace shared_ui
