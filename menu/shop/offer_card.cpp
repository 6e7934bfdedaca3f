/*
 * Stores a card's number beside the text shown for it, which the caller has already formatted.
 */
#include "menu/shop/offer_card.h"

#include "engine/core/game_object.h"

namespace menu {

void OfferCard::SetCount(int count, const std::string& shown) {
  _count = count;
  if (engine::ui::Text* label = LabelCount()) label->SetText(shown);
}

engine::ui::Text* OfferCard::LabelCount() {
  // Searched for only while no label is held.
  if (!_labelCount) _labelCount = engine::Ref<engine::ui::Text>(gameObject().GetComponentInChildren<engine::ui::Text>(true));
  return _labelCount.Get();
}

}  // namespace menu
