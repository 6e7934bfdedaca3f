/*
 * Draws progress along the daily strip: a fill bar, a pointer, and a lock and a check mark per
 * step, all driven by DailyRewardManager::currentRewardCardIndex. LoadFillbar sets the state at
 * once whenever the bar is enabled. PlayFillBar animates a claim and expects the index to have
 * moved on already, while PlayRefreshReset returns to the first step. Both run Approach, which
 * moves bar and pointer together and, for a claim, ends with UnlockAnimation.
 */
#include "menu/rewards/daily_reward_fill_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/effects/haptic_manager.h"
#include "menu/rewards/daily_reward_manager.h"

namespace menu {

using engine::TimeStream;

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (engine::GameObject* o = g.Get()) o->SetActive(shown);
}
}  // namespace

// An index outside the list means a full bar: with stops 0.2, 0.5 and 0.8, index 1 gives 0.5 and
// index 3 gives 1.
float DailyRewardFillBar::FillTarget(int c) const {
  return c >= 0 && c < static_cast<int>(fillDestinationList.size()) ? fillDestinationList[c] : 1.f;
}

void DailyRewardFillBar::Awake() {
  if (fillbar && !fillDestinationList.empty()) fillbar->SetFillAmount(fillDestinationList[0]);
  // Records the rest poses before any animation moves the locks. An empty entry still pushes a
  // zero vector, which keeps the three lists on the same indexes.
  for (auto& l : lockTransformList) {
    lockPositionList.push_back(l ? l->transform().localPosition() : engine::Vector3{});
    lockRotationList.push_back(l ? l->transform().localEulerAngles() : engine::Vector3{});
  }
  if (triangleTransform) triangleInitialScale = triangleTransform->transform().localScale();
}

void DailyRewardFillBar::OnEnable() { LoadFillbar(); }
// An animation cut short here is not resumed: the next enable sets the final state directly.
void DailyRewardFillBar::OnDisable() { StopAllRoutines(); }

void DailyRewardFillBar::LoadFillbar() {
  const int c = DailyRewardManager::currentRewardCardIndex;
  if (fillbar) fillbar->SetFillAmount(FillTarget(c));
  for (int k = 0; k < static_cast<int>(lockTransformList.size()); ++k) {
    engine::GameObject* l = lockTransformList[k].Get();
    if (!l) continue;
    // A jump still running would go on moving the lock away from the pose restored below.
    engine::KillTweens(l->transform());
    // Locks and check marks complement each other: at index 2, steps 0 and 1 show check marks and
    // the locks from 2 on stay visible.
    l->SetActive(k >= c);
    l->transform().SetLocalPosition(lockPositionList[k]);
    l->transform().SetLocalEulerAngles(lockRotationList[k]);
  }
  for (int k = 0; k < static_cast<int>(claimCheckMarkTransformList.size()); ++k) Show(claimCheckMarkTransformList[k], k < c);
  if (engine::GameObject* t = triangleTransform.Get()) {
    if (c >= 0 && c < static_cast<int>(triangleTargetTransformList.size()) && triangleTargetTransformList[c])
      t->transform().SetPosition(triangleTargetTransformList[c]->transform().position());
    // The pointer is hidden at the last target: with 5 targets that is index 4.
    t->SetActive(c != static_cast<int>(triangleTargetTransformList.size()) - 1);
    t->transform().SetLocalScale(triangleInitialScale);
  }
}

void DailyRewardFillBar::PlayFillBar() {
  const int c = DailyRewardManager::currentRewardCardIndex;
  // The index already points at the next card, so the one just claimed is c - 1.
  if (c - 1 >= 0 && c - 1 < static_cast<int>(claimCheckMarkTransformList.size())) Show(claimCheckMarkTransformList[c - 1], true);
  // Two Approach routines at once would both write the fill and the pointer's position.
  StopAllRoutines();
  StartRoutine(Approach(c, true));
}

void DailyRewardFillBar::PlayRefreshReset() {
  StopAllRoutines();
  for (int k = 0; k < static_cast<int>(lockTransformList.size()); ++k) {
    engine::GameObject* l = lockTransformList[k].Get();
    if (!l) continue;
    engine::KillTweens(l->transform());
    l->SetActive(true);
    l->transform().SetLocalPosition(lockPositionList[k]);
    l->transform().SetLocalEulerAngles(lockRotationList[k]);
  }
  for (auto& m : claimCheckMarkTransformList) Show(m, false);
  if (engine::GameObject* t = triangleTransform.Get()) {
    // A claim that reached the last target has hidden the pointer, so it has to be shown again
    // here.
    t->SetActive(true);
    t->transform().SetLocalScale(triangleInitialScale);
  }
  StartRoutine(Approach(0, false));
}

engine::Routine DailyRewardFillBar::Approach(int c, bool finishClaim) {
  // With no stops configured, a claim fills the bar and a reset empties it.
  const float target = finishClaim ? FillTarget(c) : (fillDestinationList.empty() ? 0.f : fillDestinationList[0]);
  const int last = static_cast<int>(triangleTargetTransformList.size()) - 1;
  engine::Vector3 pointer{};
  bool hasPointer = false;
  if (c >= 0 && c <= last && triangleTargetTransformList[c]) {
    pointer = triangleTargetTransformList[c]->transform().position();
    hasPointer = true;
  }
  for (;;) {
    engine::ui::Image* bar = fillbar.Get();
    engine::GameObject* tri = triangleTransform.Get();
    // Each frame covers a share of the distance left. A speed of 2 and a frame of 0.1 s give 0.2,
    // so a bar at 0.5 heading for 1 goes to 0.6, then 0.68. The clamp stops a long frame from
    // overshooting, and unscaled time keeps it moving while game time is paused.
    const float t = std::clamp(fillSpeed * engine().time().unscaledDeltaTime, 0.f, 1.f);
    const float fill = bar ? bar->fillAmount() : target;
    // Steps that shrink with the distance never quite arrive, so the last 0.001 is snapped.
    // Without a bar the loop ends on its first pass and the pointer jumps straight to its place.
    if (std::abs(target - fill) <= 0.001f || !bar) {
      if (bar) bar->SetFillAmount(target);
      if (tri && hasPointer) tri->transform().SetPosition(pointer);
      break;
    }
    bar->SetFillAmount(fill + (target - fill) * t);
    if (tri && hasPointer) {
      const engine::Vector3 p = tri->transform().position();
      tri->transform().SetPosition(p + (pointer - p) * t);
    }
    co_await engine::NextFrame();
  }
  if (!finishClaim) co_return;
  if (engine::GameObject* tri = triangleTransform.Get(); tri && c == last) {
    engine::Ref<engine::GameObject> ref(tri);
    const engine::Vector3 scale = triangleInitialScale;
    engine::Scale(tri->transform(), engine::Vector3{0.01f, 0.01f, 1.f}, 0.5f)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(TimeStream::Real)
        .SetLink(*tri)
        .OnComplete([ref, scale] {
          // The scale is restored once the pointer is hidden, so it has its full size when shown
          // again.
          if (engine::GameObject* o = ref.Get()) {
            o->SetActive(false);
            o->transform().SetLocalScale(scale);
          }
        });
  }
  // Comes after the loop, so the lock opens when the bar has arrived.
  UnlockAnimation();
}

void DailyRewardFillBar::UnlockAnimation() {
  // Reads the index afresh: at index 3, lock 2 is the one that opens. At index 0 there is nothing
  // to unlock.
  const int k = DailyRewardManager::currentRewardCardIndex - 1;
  if (k < 0 || k >= static_cast<int>(lockTransformList.size())) return;
  engine::GameObject* lock = lockTransformList[k].Get();
  if (!lock) return;
  framework::HapticManager::Haptic(framework::HapticType::LightImpact);
  engine::KillTweens(lock->transform());
  // The turn takes 0.7 of the jump's time, so it ends while the lock is still falling.
  engine::Rotate(lock->transform(), {0, 0, 40}, 0.7f * jumpDuration).SetUpdate(TimeStream::Real).SetLink(*lock);
  // The landing point is 50 to the right and 300 down along the lock's own axes, taken before the
  // turn changes them.
  const engine::Vector3 end = lock->transform().position() + lock->transform().right() * 50.f - lock->transform().up() * 300.f;
  engine::Ref<engine::GameObject> ref(lock);
  const engine::Vector3 pos = lockPositionList[k], rot = lockRotationList[k];
  engine::Jump(lock->transform(), end, jumpPower, 1, jumpDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(TimeStream::Real)
      .SetLink(*lock)
      .OnComplete([ref, pos, rot] {
        // Puts the lock back in its rest pose as it is hidden, ready for the next round.
        if (engine::GameObject* o = ref.Get()) {
          o->transform().SetLocalPosition(pos);
          o->transform().SetLocalEulerAngles(rot);
          o->SetActive(false);
        }
      });
}

}  // namespace menu
