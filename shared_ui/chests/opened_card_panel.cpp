/*
 * Writes one drawn card into the controls of its view. The card overload unpacks the weapon data
 * and passes it to the other one, which skips controls that are not set and takes the background
 * from the runner's rarity list.
 */
#include "shared_ui/chests/opened_card_panel.h"

#include <cctype>

#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/chests/reward_card.h"

namespace shared_ui {

std::string RarityUpper(battle::Rarity r) {
  std::string s = battle::RarityName(r);
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void OpenedCardPanel::SetProp(const std::string& sprite, battle::Rarity rarity, int cardCount,
                              const std::string& weaponName) {
  if (icon) icon->SetSprite(sprite);
  if (color)
    if (ChestSequenceManager* runner = ChestSequenceManager::Instance())
      if (runner->RarityCardColorList.Length() > static_cast<int>(rarity))
        color->SetSprite(runner->RarityCardColorList[rarity]);
  if (type) type->SetText(RarityUpper(rarity) + " CARD");
  if (count) count->SetText("X" + std::to_string(cardCount));
  if (name) name->SetText(weaponName);
}

void OpenedCardPanel::SetProp(const RewardCard& card) {
  if (!card.WeaponStoreData) return;
  const battle::WeaponStoreData& w = *card.WeaponStoreData;
  SetProp(w.weaponSprite, w.rarity, card.Count, w.weaponName);
}

}  // namespace shared_ui
