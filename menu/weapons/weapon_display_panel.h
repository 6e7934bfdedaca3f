#pragma once
// The menu popup that presents the weapons an offer has just granted, one per press of its
// claim button: the first with a chained reveal (glow, sun shine, halo, title, picture, claim
// button), each further one by swapping title and picture; after the last the popup closes.
// The new weapons are those whose `bought` flag a grant set; showing them clears the flags.
#include <functional>
#include <memory>
#include <vector>

#include "battle/weapon_store_data.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shared_ui/game_panel.h"

namespace menu {

class WeaponDisplayPanel : public shared_ui::GamePanel {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Image> sunShine, glow, haloLight, claimButtonImage, weaponImage;
  engine::Ref<engine::ui::Button> claimButton;
  std::vector<std::shared_ptr<battle::WeaponStoreData>> weaponStoreDataList;
  float firstGlowAnimDuration = 0.3f, firstSunShineAnimDuration = 0.3f, firstHaloLightAnimDuration = 0.3f,
        firstTextAnimDuration = 0.3f, firstWeaponAnimDuration = 0.4f, firstClaimButtonAnimDuration = 0.3f;
  float textAnimDuration = 0.3f, weaponAnimDuration = 0.4f;
  float titleDisappearAnimDuration = 0.2f, weaponDisappearAnimDuration = 0.2f;

  // The weapons of this showing, in the scene list's order (the scene list itself is kept, so
  // a weapon granted again later is shown again).
  const std::vector<std::shared_ptr<battle::WeaponStoreData>>& ShownWeapons() const { return shown_; }
  int indexWeapon() const { return indexWeapon_; }

  void OnEnable() override;
  void OnDisable() override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;

  void DisplayWeapon();
  void Init();
  void RemoveUnlockedWeapons();
  void DisplayFirstWeapon(const battle::WeaponStoreData& data);
  void DisplayWeaponGeneral(const battle::WeaponStoreData& data);
  void TransitionAnimation(std::function<void()> action);

 private:
  // Fades (optionally) and scales an element in to its scene scale, then runs next.
  void ScaleIn(engine::ui::Graphic* g, engine::Vector3 scale, float duration, bool fade, std::function<void()> next);
  void SetClaimClickable(bool on);

  std::vector<std::shared_ptr<battle::WeaponStoreData>> shown_;
  engine::Vector3 sunShineScale_{1, 1, 1}, glowScale_{1, 1, 1}, haloScale_{1, 1, 1}, claimScale_{1, 1, 1},
      titleScale_{1, 1, 1}, weaponScale_{1, 1, 1};
  int indexWeapon_ = 0;
  bool closePending_ = false;  // nothing to show: close once the popup has appeared
  engine::ui::ListenerId claimListener_ = 0;
};

}  // namespace menu
