/*
 * Checks the camera's projections, view tests and tagged lookup, then how the brain picks, blends
 * and follows virtual cameras. CameraTest builds a tagged camera on a portrait screen, and
 * BrainTest adds a brain to that same camera. The brain tests change priorities or rigs, advance
 * whole frames, and read the result off the real camera's transform, so a change shows after a
 * step and not before.
 */
#include "engine/path/camera.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/path/camera_brain.h"
#include "engine/path/camera_noise.h"
#include "engine/path/virtual_camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  test::TestEngine e;
  Camera* cam = nullptr;
  void SetUp() override {
    e->screenWidth = 1080;
    e->screenHeight = 1920;
    GameObject& g = e->CreateObject("Main Camera");
    g.SetTag("MainCamera");
    g.transform().SetPosition({0, 10, -10});
    g.transform().SetRotation(Quaternion::Euler(30, 0, 0));
    cam = g.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheTaggedCamera) {
  GameObject& other = e->CreateObject("other");
  other.AddComponent<Camera>()->depth = 5;
  EXPECT_EQ(Camera::main(*e), cam);
  // Depth 5 did not make the untagged camera main, and it is no fallback either: with the tagged
  // one disabled the result is null.
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(*e), nullptr);
}

TEST_F(CameraTest, ANarrowerScreenKeepsTheWidthItWasSetToShow) {
  cam->fieldOfView = 56;
  cam->keepWidthOfAspect = 9.f / 16;
  // A point at the right edge of the view on the reference screen.
  const Vector3 edge = cam->ViewportToWorldPoint({1, 0.5f, 20});
  const float reference = cam->WorldToViewportPoint(edge).x;
  EXPECT_NEAR(reference, 1, 1e-4f);
  EXPECT_FLOAT_EQ(cam->verticalFieldOfView(), 56);
  struct Case {
    int w, h;
    bool opens;
  };
  // Aspects of about 0.46, 0.5625 and 0.75 against the reference 0.5625: only the first is
  // narrower, so only there must the vertical angle open.
  for (const Case c : {Case{540, 1170, true}, Case{720, 1280, false}, Case{1536, 2048, false}}) {
    e->screenWidth = c.w;
    e->screenHeight = c.h;
    const Vector3 vp = cam->WorldToViewportPoint(edge);
    if (c.opens) {
      EXPECT_NEAR(vp.x, 1, 1e-3f) << c.w << "x" << c.h << ": the same width, edge to edge";
      EXPECT_GT(cam->verticalFieldOfView(), 56) << c.w << "x" << c.h;
    } else {
      // At 720x1280 the point stays on the edge; at 1536x2048 the wider view puts it at 0.5 + 0.5
      // * 0.5625 / 0.75 = 0.875.
      EXPECT_LE(vp.x, 1 + 1e-4f) << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(cam->verticalFieldOfView(), 56) << c.w << "x" << c.h;
    }
  }
  cam->orthographic = true;
  cam->orthographicSize = 5;
  e->screenWidth = 540;
  e->screenHeight = 1170;
  // The same rule for a parallel view: 5 * 0.5625 / 0.4615 is about 6.09, the half height that
  // keeps the reference half width.
  EXPECT_NEAR(cam->viewOrthographicSize(), 5 * (9.f / 16) / (540.f / 1170), 1e-4f);
}

TEST_F(CameraTest, WorldViewportScreenAndRaysAgree) {
  Vector3 ahead = cam->transform().position() + cam->transform().forward() * 7;
  Vector3 vp = cam->WorldToViewportPoint(ahead);
  EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
  EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
  EXPECT_NEAR(vp.z, 7, 1e-4f);
  Vector3 sp = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(sp.x, 540, 1e-2f);
  EXPECT_NEAR(sp.y, 960, 1e-2f);

  for (Vector3 world : {Vector3{3, 0, 4}, Vector3{-2, 1, 1}, Vector3{0.5f, 0, 12}}) {
    Vector3 s = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(s), world), 0, 1e-3f);
    Ray r = cam->ScreenPointToRay(s);
    Vector3 toPoint = world - r.origin;
    // The ray passes through the point.
    EXPECT_NEAR(Vector3::Cross(r.direction, toPoint.Normalized()).Magnitude(), 0, 1e-4f);
    // The cross product is also zero for a ray pointing directly away, so the sign of the dot
    // product is checked too.
    EXPECT_GT(Vector3::Dot(r.direction, toPoint), 0);
  }
  // The top edge of the view at the vertical field of view.
  Vector3 up = cam->transform().position() +
               cam->transform().rotation() * Vector3(0, std::tan(30 * kDeg2Rad) * 5, 5);
  // The half height at depth 5 is tan(30) * 5, so landing on 1 pins the default vertical angle at
  // 60 degrees.
  EXPECT_NEAR(cam->WorldToViewportPoint(up).y, 1, 1e-4f);

  cam->orthographic = true;
  cam->orthographicSize = 4;
  Vector3 side = cam->transform().position() + cam->transform().rotation() * Vector3(0, 2, 3);
  // Half height 4 makes the view 8 tall: 2 units up is 0.5 + 2 / 8 = 0.75, whatever the depth.
  EXPECT_NEAR(cam->WorldToViewportPoint(side).y, 0.75f, 1e-5f);
  Ray r = cam->ViewportPointToRay({0.75f, 0.5f, 0});
  EXPECT_NEAR(Vector3::Dot(r.direction, cam->transform().forward()), 1, 1e-5f);
}

TEST_F(CameraTest, ViewVolume) {
  Vector3 ahead = cam->transform().position() + cam->transform().forward() * 20;
  EXPECT_TRUE(cam->IsInView(ahead));
  EXPECT_FALSE(cam->IsInView(cam->transform().position() - cam->transform().forward() * 5));
  EXPECT_FALSE(cam->IsInView(cam->transform().position() + cam->transform().forward() * 0.1f));  // before near
  EXPECT_FALSE(cam->IsInView(ahead + cam->transform().right() * 50));
  // The box spans 5 to 11 units to the right, as the camera's right is world x under a pure pitch.
  // Half the view width at depth 20 is 20 * tan(30) * 9 / 16 = 6.5, so the centre at 8 is out
  // while the side at 5 is in.
  Aabb box{ahead + cam->transform().right() * 8 - Vector3(3, 3, 3), ahead + cam->transform().right() * 8 + Vector3(3, 3, 3)};
  EXPECT_FALSE(cam->IsInView(box.center()));
  EXPECT_TRUE(cam->IsInView(box));  // its side reaches into the view (half width 6.5 there)
  Aabb behind{Vector3(-1, 9, -30), Vector3(1, 11, -28)};
  EXPECT_FALSE(cam->IsInView(behind));
}

class BrainTest : public CameraTest {
 protected:
  CameraBrain* brain = nullptr;
  // Makes a rig that follows nothing: with DoNothing the view stays at the rig's own transform, so
  // tests can expect the camera at `at`.
  VirtualCamera* Rig(const char* name, int priority, Vector3 at) {
    GameObject& g = e->CreateObject(name);
    g.transform().SetPosition(at);
    auto* v = g.AddComponent<VirtualCamera>();
    v->m_Body = CameraBody::DoNothing;
    v->m_Priority = priority;
    return v;
  }
  void SetUp() override {
    CameraTest::SetUp();
    brain = cam->gameObject().AddComponent<CameraBrain>();
    brain->m_DefaultBlend = {BlendStyle::Linear, 1.0f, {}};
  }
};

TEST_F(BrainTest, HighestPriorityIsLiveAndSwitchesBlend) {
  auto* a = Rig("a", 10, {0, 0, 0});
  auto* b = Rig("b", 5, {10, 0, 0});
  e->Step();
  e->Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FALSE(brain->IsBlending());  // the first live camera is cut to
  EXPECT_NEAR(cam->transform().position().x, 0, 1e-5f);

  b->m_Priority = 20;
  e->RunFrames(30);  // half of the 1 s blend
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(cam->transform().position().x, 5, 0.2f);
  // One frame more than the other half, so rounding in the summed frame times cannot leave the
  // blend just short of its end.
  e->RunFrames(31);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(cam->transform().position().x, 10, 1e-4f);

  // Switching back in the middle starts from where the view stands.
  b->m_Priority = 1;
  e->RunFrames(30);
  float mid = cam->transform().position().x;
  EXPECT_NEAR(mid, 5, 0.2f);
  b->m_Priority = 30;
  e->Step();
  // One frame of the new blend moves about (10 - 5) / 60 = 0.08, within the tolerance; a restart
  // from rig a would stand near 0 and a cut at 10.
  EXPECT_NEAR(cam->transform().position().x, mid, 0.3f);
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(BrainTest, CutTiesAndFollowing) {
  GameObject& hero = e->CreateObject("hero");
  hero.transform().SetPosition({3, 0, 3});
  auto* a = Rig("a", 10, {0, 0, 0});
  // Makes a live before b exists and before the subscription, so the list below holds b alone.
  e->Step();
  brain->m_DefaultBlend.m_Style = BlendStyle::Cut;
  auto* b = Rig("b", 10, {0, 0, 0});  // same priority, enabled later: it wins
  b->m_Body = CameraBody::Transposer;
  b->m_Follow = &hero;
  b->m_FollowOffset = {0, 5, -5};
  b->m_LookAt = &hero;
  std::vector<VirtualCamera*> activated;
  brain->cameraActivated.Subscribe([&](VirtualCamera* in, VirtualCamera*) { activated.push_back(in); });
  e->Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(activated, std::vector<VirtualCamera*>{b});
  // The hero's (3, 0, 3) plus the offset (0, 5, -5); from there the hero lies along (0, -5, 5).
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), {3, 5, -2}), 0, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(cam->transform().forward(), Vector3(0, -1, 1).Normalized()), 1, 1e-4f);

  hero.transform().SetPosition({4, 0, 3});
  e->Step();
  EXPECT_NEAR(cam->transform().position().x, 4, 1e-4f);

  b->gameObject().SetActive(false);
  e->Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(BrainTest, NoiseShakesOnlyWithGain) {
  auto* a = Rig("a", 10, {0, 0, 0});
  auto* noise = a->gameObject().AddComponent<CameraNoise>();
  noise->m_AmplitudeGain = 0;
  e->RunFrames(10);
  EXPECT_NEAR(cam->transform().position().Magnitude(), 0, 1e-6f);
  noise->m_AmplitudeGain = 2;
  float moved = 0;
  for (int i = 0; i < 30; ++i) {
    e->Step();
    // Keeps the largest distance over the frames, as a wobble can pass near zero on a single one.
    moved = std::max(moved, cam->transform().position().Magnitude());
  }
  EXPECT_GT(moved, 0.05f);
  EXPECT_NEAR(a->transform().position().Magnitude(), 0, 1e-6f);  // the rig's own place stays
}

}  // namespace
