#pragma once
// One content card of a bundle: a picture and a count.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

enum class OfferCardType { Gem = 0, Ticket = 1, ChestCommon = 2, ChestRare = 3, ChestEpic = 4 };

class OfferCard : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> contentImage, backgroundImage;

  engine::ui::Image* ContentImage() const { return contentImage.Get(); }
  engine::ui::Image* BackgroundImage() const { return backgroundImage.Get(); }
  int Count() const { return _count; }
  // The number as it should read (gems and tickets formatted, chests plain).
  void SetCount(int count, const std::string& shown);
  engine::ui::Text* LabelCount();  // the first text among the children, hidden ones included
  OfferCardType CardType() const { return _cardType; }
  void SetCardType(OfferCardType t) { _cardType = t; }

 private:
  int _count = 0;
  engine::Ref<engine::ui::Text> _labelCount;
  OfferCardType _cardType = OfferCardType::Gem;
};

}  // namespace menu
