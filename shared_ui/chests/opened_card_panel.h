#pragma once
// One card view of a chest opening: the weapon's picture, the card background of its
// rarity, its name, "X" and the count, and the rarity as "<RARITY> CARD".
#include <string>

#include "battle/rarity.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shared_ui {

struct RewardCard;

class OpenedCardPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> color;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Text> count;
  engine::Ref<engine::ui::Text> type;
  engine::Vector3 _startPos{};  // world position the show-all step puts it back to

  void SetProp(const std::string& sprite, battle::Rarity rarity, int cardCount, const std::string& weaponName);
  // The same from a drawn card (a card without weapon leaves the view as it is).
  void SetProp(const RewardCard& card);
};

// "COMMON", "RARE", ...
std::string RarityUpper(battle::Rarity r);

}  // namespace shared_ui
