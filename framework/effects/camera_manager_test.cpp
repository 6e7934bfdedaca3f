/*
 * Drives camera switches frame by frame and compares priorities, events and the brain's blend
 * settings at chosen moments. Two further groups check that a shake holds or fades and then
 * resets, and that a billboard takes the main camera's orientation.
 */
#include "framework/effects/camera_manager.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "framework/effects/camera_shake.h"
#include "framework/ui/billboard_ui.h"

namespace framework {
namespace {

using engine::BlendStyle;
using engine::GameObject;
using engine::VirtualCamera;

struct CameraManagerTest : ::testing::Test {
  engine::test::TestEngine e;
  engine::CameraBrain* brain = nullptr;
  VirtualCamera* play = nullptr;
  VirtualCamera* win = nullptr;
  CameraManager* manager = nullptr;
  int starts = 0, ends = 0;

  void SetUp() override {
    GameObject& cam = e->CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    brain = cam.AddComponent<engine::CameraBrain>();
    play = Rig("play", {0, 10, -10});
    win = Rig("win", {0, 2, -4});
    // Brain and cameras are filled in inside the callback, so the list is there when OnEnable maps
    // it. The event counters can only be attached afterwards.
    GameObject& m = e->Instantiate([&](GameObject& g) {
      auto* cm = g.AddComponent<CameraManager>();
      cm->brain = brain;
      cm->cameras = {{"Play", play}, {"Win", win}};
    });
    manager = m.GetComponent<CameraManager>();
    manager->StartCameraBlend.Subscribe([this] { ++starts; });
    manager->EndCameraBlend.Subscribe([this] { ++ends; });
  }
  VirtualCamera* Rig(const char* name, engine::Vector3 at) {
    GameObject& g = e->CreateObject(name);
    g.transform().SetPosition(at);
    auto* v = g.AddComponent<VirtualCamera>();
    // The test places its cameras by hand and does not want a body behaviour to move them.
    v->m_Body = engine::CameraBody::DoNothing;
    return v;
  }
};

TEST_F(CameraManagerTest, FirstCameraIsLiveAtStart) {
  EXPECT_EQ(manager->currentCameraTag(), "Play");
  EXPECT_EQ(play->m_Priority, 1);
  EXPECT_EQ(win->m_Priority, 0);
  EXPECT_EQ(manager->GetCamera("Win"), win);
  EXPECT_EQ(manager->GetCamera("Nope"), nullptr);
  e->Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), play);
}

TEST_F(CameraManagerTest, SwitchWaitsBlendsOnRealTimeAndEnds) {
  e->SetGameTimeScale(0);  // a paused game still switches
  manager->AssignCamera("Win", 0.5f, 0.25f, BlendStyle::Linear);
  // The 0.25 s delay must still be running after these 14 frames and be over two frames later.
  e->RunFrames(14);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(win->m_Priority, 0);
  e->RunFrames(2);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(manager->IsBlending());
  EXPECT_EQ(win->m_Priority, 1);
  EXPECT_EQ(play->m_Priority, 0);
  EXPECT_EQ(brain->m_DefaultBlend.m_Style, BlendStyle::Linear);
  EXPECT_FLOAT_EQ(brain->m_DefaultBlend.m_Time, 0.5f);
  // Enough frames to outlast the 0.5 s blend, after which the end event is due.
  e->RunFrames(31);
  EXPECT_FALSE(manager->IsBlending());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(manager->currentCameraTag(), "Win");
}

TEST_F(CameraManagerTest, SecondSwitchCancelsTheFirstWhoseEndNeverComes) {
  manager->AssignCamera("Win", 1, 0, BlendStyle::EaseInOut);
  e->RunFrames(5);
  EXPECT_EQ(starts, 1);
  // Five frames into a one-second blend, the first switch has raised its start event and made Win
  // current, but its end event is still pending.
  manager->AssignCamera("Play", 0.2f, 0, BlendStyle::Cut);
  e->RunFrames(30);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);  // only the second
  EXPECT_EQ(play->m_Priority, 1);
  EXPECT_EQ(win->m_Priority, 0);  // the camera the first switch had made live
}

TEST_F(CameraManagerTest, UnknownTagChangesNothing) {
  engine::log::Capture cap;
  manager->AssignCamera("Win", 1, 0.5f, BlendStyle::Linear);
  // The unknown tag is refused before the running switch would be killed, so the request for Win
  // survives it.
  manager->AssignCamera("Boss", 1, 0, BlendStyle::Linear);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Boss"));
  // Long enough for the 0.5 s delay to pass, so the switch has started; its one-second blend need
  // not be over.
  e->RunFrames(40);
  // The live camera keeps its priority and the switch already asked for still runs.
  EXPECT_EQ(manager->currentCameraTag(), "Win");
  EXPECT_EQ(win->m_Priority, 1);
  EXPECT_EQ(play->m_Priority, 0);
  EXPECT_EQ(starts, 1);
}

TEST_F(CameraManagerTest, EnablingAgainMapsAgainAndRepeatedTagsKeepTheFirst) {
  // The repeated tag points to a different camera, which makes it visible which of the two entries
  // is used.
  manager->cameras.push_back({"Play", win});
  engine::log::Capture cap;
  // Switching off and on runs OnEnable again, and with it the mapping that meets the repeated tag.
  manager->SetEnabled(false);
  manager->SetEnabled(true);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "listed twice"));
  EXPECT_EQ(manager->GetCamera("Play"), play);
  EXPECT_EQ(play->m_Priority, 1);
}

TEST(CameraShakeTest, NonSmoothShakeHoldsFullStrengthThenResets) {
  engine::test::TestEngine e;
  int done = 0;
  GameObject& g = e->Instantiate([](GameObject& o) {
    o.AddComponent<VirtualCamera>();
    o.AddComponent<engine::CameraNoise>();
    o.AddComponent<CameraShake>();
  });
  auto* noise = g.GetComponent<engine::CameraNoise>();
  auto* shake = g.GetComponent<CameraShake>();
  EXPECT_EQ(noise->m_AmplitudeGain, 0);
  shake->OnComplete = [&] { ++done; };
  // Strength 3 and frequency 4 for 2 s, without fading.
  shake->Shake(3, 4, 2, false);
  EXPECT_EQ(noise->m_FrequencyGain, 4);
  // Close to the end of the 2 s, where a fading shake would be far below 3.
  e->RunFrames(110);
  EXPECT_EQ(noise->m_AmplitudeGain, 3);
  e->RunFrames(15);
  EXPECT_EQ(noise->m_AmplitudeGain, 0);
  // At rest the frequency gain is 1, not 0; it is the zero amplitude that stops the shaking.
  EXPECT_EQ(noise->m_FrequencyGain, 1);
  EXPECT_EQ(done, 1);

  shake->Shake(2, 1, true);  // smooth: fades
  e->RunFrames(30);
  // Halfway through a one-second fade from 2, about 1 is left.
  EXPECT_NEAR(noise->m_AmplitudeGain, 1, 0.05f);
  // Switched off in mid-fade, the shake must not leave the remaining amplitude on the noise.
  g.SetActive(false);
  EXPECT_EQ(noise->m_AmplitudeGain, 0);
}

TEST(BillboardUITest, FacesTheSameWayAsTheMainCamera) {
  engine::test::TestEngine e;
  {
    engine::log::Capture cap;
    // No main camera exists at this point, so the billboard has nothing to follow and reports it.
    e->CreateObject("orphan").AddComponent<BillboardUI>();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Main Camera is empty!"));
  }
  GameObject& cam = e->CreateObject("cam");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  // Tilted and turned, so a billboard left at its default rotation could not pass.
  cam.transform().SetRotation(engine::Quaternion::Euler(40, 20, 0));
  GameObject& bar = e->CreateObject("bar");
  // Placed off to the side: the billboard must copy the camera's direction, not turn to look at
  // its position.
  bar.transform().SetPosition({5, 1, 5});
  bar.AddComponent<BillboardUI>();
  e->Step();
  EXPECT_NEAR(engine::Vector3::Dot(bar.transform().forward(), cam.transform().forward()), 1, 1e-4f);
  // Matching forward alone would still allow a roll about that axis; matching up as well rules it
  // out.
  EXPECT_NEAR(engine::Vector3::Dot(bar.transform().up(), cam.transform().up()), 1, 1e-4f);
}

}  // namespace
}  // namespace framework
