#pragma once
// A full-screen transparent blocker that swallows every touch while rewards fly to the
// counters. There is no count: one disable undoes any number of enables.
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace framework {

class RayBlocker : public Singleton<RayBlocker> {
 public:
  // Scene settings.
  engine::Ref<engine::ui::RectTransform> transparentRayBlocker;
  std::vector<engine::Ref<engine::ui::Image>> _images;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

  void Awake() override;
  void EnableTransparentRay();
  void DisableTransparentRay();
  bool IsBlocking() const;
};

}  // namespace framework
