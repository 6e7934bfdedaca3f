#pragma once
// The view of one weapon card, as references only: what a card shows of its weapon (name,
// level, power, length, pictures) and its blueprint bar with the bar's two colours. It has no
// behaviour; the card's WeaponStore drives what these show.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

class WeaponCardUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> weaponNameText, weaponLevelText, weaponPowerText, weaponLengthText;
  engine::Ref<engine::ui::Image> weaponIcon, weaponSkillIcon, blueprintImage;
  engine::Ref<engine::GameObject> blueprintCard, blueprintLevelUpArrow;
  engine::Color blueprintBarFullFillColor{0.30f, 0.85f, 0.35f, 1};
  engine::Color blueprintBarPartialFillColor{0.25f, 0.55f, 0.95f, 1};
};

}  // namespace menu
