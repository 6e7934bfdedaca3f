#pragma once
// An endless loop of pictures that pop in and out at a row of positions: each cycle shows the
// next sprite at the next position (both wrap on their own), so three sprites over two
// positions give 0@0, 1@1, 2@0, 0@1, ...
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace menu {

class CustomUIAnimation : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> targetImage;  // default: the image on this object
  std::vector<std::string> spriteList;
  std::vector<engine::Ref<engine::GameObject>> transformList;
  engine::Vector3 initialScale{1, 1, 1};
  float targetScaleUp = 1;
  float targetScaleDown = 0;
  float scaleUpDuration = 0.2f, scaleDownDuration = 0.2f;
  engine::Ease scaleUpEase = engine::Ease::Linear, scaleDownEase = engine::Ease::Linear;
  float initialAlpha = 0;
  float scaleUpTargetAlpha = 1, scaleDownTargetAlpha = 1;
  engine::Ease scaleUpEaseAlpha = engine::Ease::Linear, scaleDownEaseAlpha = engine::Ease::Linear;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine DoAnimation();
};

}  // namespace menu
