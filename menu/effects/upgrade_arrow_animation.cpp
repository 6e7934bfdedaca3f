#include "menu/effects/upgrade_arrow_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace menu {

void UpgradeArrowAnimation::Start() {
  engine::GameObject* g = upgradeArrow ? upgradeArrow.Get() : &gameObject();
  engine::Transform& t = g->transform();
  engine::KillTweens(t);
  // Real time: the menu's effects run whatever the game's time scale.
  engine::LocalMoveY(t, t.localPosition().y + animMoveY, animDuration)
      .SetEase(animCurve)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(*g);
}

}  // namespace menu
