/*
 * Drives particle systems through a test engine frame by frame and checks when they end, what
 * their stop action does and how calls spread to children. The frame counts rest on steps of about
 * 1/60 second, so a one-second effect is still playing after 59 frames and over after 61.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  test::TestEngine e;
  ParticleSystem* Make(float duration, bool loop, ParticleSystemStopAction action, bool playOnAwake = true) {
    // The settings are made in the setup callback so that they are in place before OnEnable reads
    // playOnAwake.
    return e->Instantiate([=](GameObject& g) {
                auto* p = g.AddComponent<ParticleSystem>();
                p->main.duration = duration;
                p->main.loop = loop;
                p->main.stopAction = action;
                p->main.playOnAwake = playOnAwake;
              })
        .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, PlaysForItsDurationOnGameTimeThenAppliesItsStopAction) {
  auto* fx = Make(1.0f, false, ParticleSystemStopAction::Disable);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(fx->isEmitting());
  // At time scale 0 the scaled delta is 0, so 120 frames must not use up any of the one-second
  // duration.
  e->SetGameTimeScale(0);
  e->RunFrames(120);
  EXPECT_TRUE(fx->isPlaying());
  e->SetGameTimeScale(1);
  e->RunFrames(59);
  EXPECT_TRUE(fx->isPlaying());
  e->RunFrames(2);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(fx->isStopped());
  EXPECT_FALSE(fx->gameObject().activeSelf());
}

TEST_F(ParticleTest, StopActions) {
  auto* destroyed = Make(0.1f, false, ParticleSystemStopAction::Destroy);
  Ref<GameObject> obj(&destroyed->gameObject());
  auto* cb = Make(0.1f, false, ParticleSystemStopAction::Callback);
  int calls = 0;
  cb->stopped.Subscribe([&](ParticleSystem&) { ++calls; });
  auto* looping = Make(0.1f, true, ParticleSystemStopAction::Disable);
  e->RunFrames(30);
  EXPECT_FALSE(obj);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(looping->isPlaying());  // a loop never ends by itself
  // startLifetime is 0 here, so Stop finishes at once and the Disable action has switched the
  // object off by the next line.
  looping->Stop();
  EXPECT_FALSE(looping->gameObject().activeSelf());
}

TEST_F(ParticleTest, StopLetsTheLastParticlesLiveOutTheirLifetime) {
  auto* fx = Make(5, true, ParticleSystemStopAction::Callback);
  fx->main.startLifetime = 0.5f;
  int calls = 0;
  fx->stopped.Subscribe([&](ParticleSystem&) { ++calls; });
  e->Step();
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_FALSE(fx->isEmitting());
  EXPECT_TRUE(fx->IsAlive());
  // Half a second of lingering is about 30 frames; the 31st leaves room for rounding.
  e->RunFrames(31);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(calls, 1);

  fx->Play();
  // The lifetime is still 0.5, yet clearing skips the lingering, so the second callback comes
  // without running a frame.
  fx->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(calls, 2);
}

TEST_F(ParticleTest, PlayOnAwakeChildrenAndRestart) {
  auto* parent = Make(1, false, ParticleSystemStopAction::None, false);
  auto& child = parent->gameObject().CreateChild("child");
  auto* sub = child.AddComponent<ParticleSystem>();
  sub->main.playOnAwake = false;
  sub->main.loop = false;
  EXPECT_FALSE(parent->isPlaying());
  parent->Play();
  EXPECT_TRUE(sub->isPlaying());
  parent->Play();  // already playing: no restart
  EXPECT_EQ(parent->playCount(), 1);
  // Stops the parent alone; IsAlive then depends on whether the child is counted.
  parent->Stop(false);
  EXPECT_TRUE(parent->IsAlive());  // its child still plays
  EXPECT_FALSE(parent->IsAlive(false));
  // Switched off and on: a play-on-awake effect starts again, the stop action is not run.
  parent->main.playOnAwake = true;
  // OnDisable leaves the state Stopped, so OnEnable's Play counts as a fresh start and the play
  // count goes from 1 to 2.
  parent->gameObject().SetActive(false);
  parent->gameObject().SetActive(true);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_EQ(parent->playCount(), 2);
}

}  // namespace
