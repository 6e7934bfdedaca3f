#pragma once
// The bar above the daily cards: it fills to the next card, a pointer marks the card to claim
// next, check marks stand on claimed cards and locks lie over locked ones. It keeps no
// progress of its own: DailyRewardManager::currentRewardCardIndex is the truth.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace menu {

class DailyRewardFillBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fillbar;
  std::vector<engine::Ref<engine::GameObject>> claimCheckMarkTransformList;
  std::vector<engine::Ref<engine::GameObject>> lockTransformList;  // lock k: over card k + 1
  std::vector<float> fillDestinationList;
  engine::Ref<engine::GameObject> triangleTransform;
  std::vector<engine::Ref<engine::GameObject>> triangleTargetTransformList;  // one more than the cards
  float fillSpeed = 6.f;
  float jumpPower = 120.f;
  float jumpDuration = 0.6f;

  std::vector<engine::Vector3> lockPositionList, lockRotationList;
  engine::Vector3 triangleInitialScale{1, 1, 1};

  float FillTarget(int c) const;
  void LoadFillbar();
  void PlayFillBar();
  void PlayRefreshReset();
  void UnlockAnimation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Approach(int c, bool finishClaim);
};

}  // namespace menu
