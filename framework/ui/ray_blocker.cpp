/*
 * Switches full-screen touch blocking by changing the canvas group's raycasts, its place among its
 * siblings and the blocker object together; unset references are skipped.
 */
#include "framework/ui/ray_blocker.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {

void RayBlocker::Awake() {
  for (auto& image : _images) {
    if (!image) continue;
    image->SetRaycastTarget(true);  // every pixel catches touches, transparent ones too
    image->gameObject().SetActive(false);
  }
}

void RayBlocker::EnableTransparentRay() {
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(true);
    // Last among siblings is in front, so the blocker covers the others; disabling sends it behind
    // them.
    _canvasGroup->transform().SetAsLastSibling();
  }
  if (transparentRayBlocker) transparentRayBlocker->gameObject().SetActive(true);
}

void RayBlocker::DisableTransparentRay() {
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->transform().SetAsFirstSibling();
  }
  if (transparentRayBlocker) transparentRayBlocker->gameObject().SetActive(false);
}

bool RayBlocker::IsBlocking() const {
  // An inactive parent also counts as not blocking.
  return transparentRayBlocker && transparentRayBlocker->gameObject().activeInHierarchy();
}

}  // namespace framework
