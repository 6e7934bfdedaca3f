/*
 * Each enable puts the text back to scale one and starts a yoyo pulse, whose completion
 * deactivates the panel's own object.
 */
#include "battle_ui/count_down_panel.h"

#include "engine/tween/tweens.h"

namespace battle_ui {

void CountDownPanel::OnEnable() {
  if (!CountDownText) return;
  engine::Transform& t = CountDownText->transform();
  // A pulse left over from an earlier showing must not compete with this one.
  engine::KillTweens(t);
  t.SetLocalScale(engine::Vector3{1, 1, 1});
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Scale(t, kPulseScale, kPulseDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}

}  // namespace battle_ui
