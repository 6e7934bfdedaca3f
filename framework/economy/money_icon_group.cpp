/*
 * Gathers the animated child icons when first enabled, then Init launches them by activating their
 * objects. Each icon's onComplete leads back here to punch the target and hide the icon.
 */
#include "framework/economy/money_icon_group.h"

#include "engine/core/game_object.h"
#include "framework/economy/currency_ui.h"

namespace framework {

void MoneyIconGroup::OnEnable() {
  // Enabling again must not append the same children to anims a second time.
  if (collected_) return;
  collected_ = true;
  for (auto& child : gameObject().children())
    if (auto* a = child->GetComponent<MoneyIconAnimations>()) {
      a->target = target;
      anims.emplace_back(a);
    }
}

void MoneyIconGroup::Init() {
  for (auto& r : anims) {
    MoneyIconAnimations* a = r.Get();
    if (!a) continue;
    a->gameObject().SetActive(true);
    // Listeners from an earlier Init are dropped, or the second run would punch the target twice
    // per icon.
    a->onComplete.RemoveAllListeners();
    engine::Ref<engine::GameObject> icon(&a->gameObject());
    engine::Ref<engine::GameObject> to = target;
    a->onComplete.AddListener([icon, to] {
      if (engine::GameObject* t = to.Get()) CurrencyUI::PunchScale(t->transform(), 0.9f);
      if (engine::GameObject* g = icon.Get()) g->SetActive(false);
    });
  }
  if (gameObject().activeInHierarchy()) StartRoutine(ResetTargetScale());
}

engine::Routine MoneyIconGroup::ResetTargetScale() {
  co_await engine::WaitSeconds(2.5f, engine::TimeStream::Scaled);
  if (engine::GameObject* t = target.Get()) t->transform().SetLocalScale({1, 1, 1});
}

}  // namespace framework
