#pragma once
// Tween shortcuts of the framework: blend-shape weights, graphic alpha, a squash-and-stretch
// jump and the camera rig's offsets. Every tween returned has the object as its target
// (KillTweens on it ends them) and runs on game time unless told otherwise.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
class VirtualCamera;
namespace ui {
class Graphic;
}
}  // namespace engine

namespace framework {

class TweenHelpers {
 public:
  // Weight `index` from its current value to `target`.
  static engine::Tween DOBlendShape(engine::SkinnedMeshRenderer& renderer, int index, float target, float duration);
  // Sets the weight to `from` first.
  static engine::Tween DOBlendShape(engine::SkinnedMeshRenderer& renderer, int index, float from, float target,
                                    float duration);
  // The graphic's alpha from its current value, its colour kept.
  static engine::Tween DOAlpha(engine::ui::Graphic& graphic, float alpha, float duration);
  static void SetAlpha(engine::ui::Graphic& graphic, float alpha);
  // The follow offset of a rig camera whose body follows with an offset (Transposer:
  // m_FollowOffset; FramingTransposer: m_TrackedObjectOffset). A camera whose body does
  // nothing has no offset: logged, and the tween returned is empty.
  static engine::Tween DOCameraOffSet(engine::VirtualCamera& camera, engine::Vector3 endValue, float duration);
  // The aim's tracked-object offset.
  static engine::Tween DOCameraAimOffSet(engine::VirtualCamera& camera, engine::Vector3 endValue, float duration);
  // Squash, stretch, jump to endValue, land and settle, in one sequence on the transform's
  // object. bumpH and stretchH are the squashed and stretched heights (scale y); the width
  // keeps the volume (sqrt(1 / h)). Heights of 0 or less are logged and read as 1.
  static engine::Sequence DOFancyJump(engine::Transform& transform, engine::Vector3 endValue, float jumpPower,
                                      float duration, float bumpH, float stretchH);
};

}  // namespace framework
