#pragma once
// The weapons tab's card of the equipped weapon: name, power and length at its level, skill,
// blueprint bar and the upgrade button with its price. Hidden while nothing is equipped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

class WeaponInfoCard : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> weaponInfoObjectList;
  engine::Ref<engine::ui::Text> weaponNameLabel, powerLabel, lengthLabel, skillLabel, priceText;
  engine::Ref<engine::ui::Image> abilitySprite, fillBar;
  engine::Ref<engine::GameObject> blueprintLabel, blueprintCard, maxLevelText, upgradeArrow;
  engine::Ref<engine::ui::Button> upgradeButton;
  std::string spriteSkillNone = "skill_none", spriteSkillFire = "skill_fire", spriteSkillPoison = "skill_poison",
              spriteSkillFreeze = "skill_freeze", spriteSkillShock = "skill_shock";

  void UpdateInfoCard();
  void UpgradeWeapon();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription<> moneySub_;
};

// A two-look button (normal and pressed) that swaps its look on each call.
class WeaponButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonNormalImage, buttonPressedImage;
  bool pressed = false;
  void SwitchImage();
};

}  // namespace menu
