#pragma once
// Decorates a rewarded button: the ad icon while a video is available, otherwise a spinner
// that turns without end.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "services/ads/rw_status.h"

namespace engine {
class GameObject;
}

namespace services {

class SpinnerBtn : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 3;

  // Scene settings.
  engine::Ref<engine::GameObject> adsIcon;
  engine::Ref<engine::GameObject> spinnerIcon;

  bool IsAdAvailable() const { return _isAdAvailable; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStatus(RWStatus status);

 private:
  void StopSpin();
  bool _isAdAvailable = false;
  engine::Tween _rotationTween;
  engine::Subscription<RWStatus> statusSub_;
};

}  // namespace services
