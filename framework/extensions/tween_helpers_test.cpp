/*
 * Runs the tweens on a test engine for a fixed number of frames and compares the values with
 * hand-worked ones. A frame is 1/60 s, so 30 frames are half of a one-second tween, and linear
 * easing makes the expected value the plain midpoint. Log captures check the warnings for a camera
 * without an offset and for a bad height.
 */
#include "framework/extensions/tween_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/path/virtual_camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"

using namespace engine;
using framework::TweenHelpers;

namespace {

TEST(TweenHelpers, BlendShapeAndAlphaTweensFromTheCurrentValue) {
  test::TestEngine e;
  GameObject& tent = e->CreateObject("tent");
  auto* skin = tent.AddComponent<SkinnedMeshRenderer>();
  skin->SetBlendShapes({"crush", "lean"});
  TweenHelpers::DOBlendShape(*skin, 0, 100, 1).SetEase(Ease::Linear);
  TweenHelpers::DOBlendShape(*skin, 1, 50, 0, 1).SetEase(Ease::Linear);
  // No frame has run yet, so this value comes from the direct write of `from`.
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 50);
  auto* image = e->CreateObject("lock").AddComponent<ui::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  TweenHelpers::DOAlpha(*image, 0, 1).SetEase(Ease::Linear);
  e->RunFrames(30);
  EXPECT_NEAR(skin->GetBlendShapeWeight(0), 50, 1e-3f);
  // Halfway from 50 to 0.
  EXPECT_NEAR(skin->GetBlendShapeWeight(1), 25, 1e-3f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(image->color().b, 0.6f);
  TweenHelpers::SetAlpha(*image, 1);
  // Counts the image's tween alone; the two on the renderer have another target.
  EXPECT_EQ(KillTweens(*image), 1);
  EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST(TweenHelpers, CameraOffsetsFollowTheBodyKind) {
  test::TestEngine e;
  auto* cam = e->CreateObject("vcam").AddComponent<VirtualCamera>();
  cam->m_FollowOffset = {0, 0, -10};
  TweenHelpers::DOCameraOffSet(*cam, {0, 10, -10}, 1).SetEase(Ease::Linear);
  TweenHelpers::DOCameraAimOffSet(*cam, {2, 0, 0}, 1).SetEase(Ease::Linear);
  e->RunFrames(30);
  // Halfway from 0 to 10. The body kind was not set, so the default one uses the follow offset.
  EXPECT_NEAR(cam->m_FollowOffset.y, 5, 1e-3f);
  EXPECT_NEAR(cam->m_TrackedObjectOffset.x, 1, 1e-3f);
  cam->m_Body = CameraBody::DoNothing;
  log::Capture capture;
  // An empty tween is not active, which lets a caller tell that nothing was started.
  EXPECT_FALSE(TweenHelpers::DOCameraOffSet(*cam, {}, 1).IsActive());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "DOCameraOffSet"));
}

TEST(TweenHelpers, FancyJumpSquashesJumpsAndSettlesBack) {
  test::TestEngine e;
  GameObject& g = e->CreateObject("chest");
  Sequence s = TweenHelpers::DOFancyJump(g.transform(), {4, 0, 0}, 2, 1, 0.8f, 1.2f);
  // 0.3 squash + 0.3 stretch + 1 flight + 0.3 landing + 0.3 settling.
  EXPECT_NEAR(s.Duration(), 2.2f, 1e-4f);
  e->RunFrames(18);  // 0.3 s: fully squashed
  EXPECT_NEAR(g.transform().localScale().y, 0.8f, 1e-3f);
  EXPECT_NEAR(g.transform().localScale().x, std::sqrt(1 / 0.8f), 1e-3f);
  e->RunFrames(48);  // 1.1 s: the top of the jump
  EXPECT_NEAR(g.transform().position().y, 2, 1e-3f);
  // Half of the way to x 4, while the height equals the jump power of 2.
  EXPECT_NEAR(g.transform().position().x, 2, 1e-3f);
  // 18 + 48 + 66 = 132 frames, the full 2.2 s.
  e->RunFrames(66);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(g.transform().position(), (Vector3{4, 0, 0}));
  EXPECT_EQ(g.transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_LT(Quaternion::Angle(g.transform().localRotation(), Quaternion::identity()), 0.01f);
  // The finished sequence no longer counts as a tween of the object.
  EXPECT_EQ(KillTweens(g.transform()), 0);

  log::Capture capture;
  Sequence bad = TweenHelpers::DOFancyJump(g.transform(), {0, 0, 0}, 1, 1, 0, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "bumpH"));
  EXPECT_EQ(KillTweens(g.transform()), 1);  // the sequence has the object as target
}

}  // namespace
