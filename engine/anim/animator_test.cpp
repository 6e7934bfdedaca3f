/*
 * Drives an Animator frame by frame in a test engine and checks its parameters, transitions, event
 * times and update modes. The fixture builds one controller with three states and records each
 * event raised through animationEvent in fired. The expected values rest on steps of 1/60 s, so
 * the frame counts are chosen to stop just before, at or after an event.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"

using namespace engine;

namespace {

AnimationEvent Ev(float t, const char* fn) {
  AnimationEvent e;
  e.time = t;
  e.functionName = fn;
  return e;
}

class AnimatorTest : public ::testing::Test {
 protected:
  test::TestEngine e;
  Animator* anim = nullptr;
  std::vector<std::string> fired;

  void SetUp() override {
    anim = e->Instantiate([](GameObject& g) {
              auto* a = g.AddComponent<Animator>();
              a->AddParameter("Idle", AnimatorControllerParameterType::Trigger);
              a->AddParameter("Run", AnimatorControllerParameterType::Bool);
              a->AddParameter("Speed", AnimatorControllerParameterType::Float);
              a->AddParameter("Level", AnimatorControllerParameterType::Int);
              a->AddState("Idle", {"idle", 1.0f, true, {}});
              a->AddState("Attack", {"attack", 0.5f, false, {Ev(0.25f, "Hit"), Ev(0.5f, "End")}});
              a->AddState("Spin", {"spin", 0.2f, true, {Ev(0, "Tick")}});
              // The trigger Idle leads to the state Attack. Parameters and states are kept in
              // separate lists, so sharing the name Idle causes no clash.
              a->AddTransition({"", "Attack", {{AnimatorConditionMode::If, "Idle"}}});
              // With no conditions, exit time alone decides: Attack goes back to Idle once its 0.5
              // s have been played.
              a->AddTransition({"Attack", "Idle", {}, true, 1.0f});
            })
               .GetComponent<Animator>();
    anim->animationEvent.Subscribe([this](const AnimationEvent& ev) { fired.push_back(ev.functionName); });
  }
};

TEST_F(AnimatorTest, ParametersByNameOrHash) {
  EXPECT_EQ(anim->parameterCount(), 4);
  EXPECT_TRUE(anim->HasParameter("Run"));
  EXPECT_TRUE(anim->HasParameter(Animator::StringToHash("Speed")));
  EXPECT_FALSE(anim->HasParameter("Jump"));
  EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Run")));
  EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("run"));

  anim->SetBool(Animator::StringToHash("Run"), true);
  anim->SetFloat("Speed", 2.5f);
  anim->SetInteger("Level", 3);
  EXPECT_TRUE(anim->GetBool("Run"));
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(anim->GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, MissingOrMistypedParametersAreLoggedAndIgnored) {
  log::Capture cap;
  anim->SetBool("Jump", true);
  // Run is a Bool, so this covers the wrong type, while Jump above covers the missing name.
  anim->SetFloat("Run", 1.f);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "does not exist"));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "is a Bool"));
  EXPECT_FALSE(anim->GetBool("Jump"));
  EXPECT_FALSE(anim->GetBool("Run"));
}

TEST_F(AnimatorTest, TriggerPlaysTheStateWhoseEventsFireAtTheirTimes) {
  e->Step();
  EXPECT_EQ(anim->currentState(), "Idle");  // the first state is the default
  anim->SetTrigger("Idle");
  // The transition and the first 1/60 s of Attack happen in this same step, which is why the frame
  // counts below include it.
  e->Step();
  EXPECT_EQ(anim->currentState(), "Attack");
  EXPECT_FALSE(anim->GetBool("Idle"));  // consumed by the transition
  EXPECT_EQ(anim->triggerLog(), std::vector<std::string>{"Idle"});
  e->RunFrames(13);  // 14 frames of 1/60 s: 0.233 s
  EXPECT_TRUE(fired.empty());
  e->Step();  // 0.25 s
  EXPECT_EQ(fired, std::vector<std::string>{"Hit"});
  e->RunFrames(15);  // the clip's end: the end event, then the exit transition
  EXPECT_EQ(fired, (std::vector<std::string>{"Hit", "End"}));
  // End fired as the clock reached 0.5 s, after that step's transitions had been tested, so
  // leaving takes one more step.
  e->Step();
  EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopAndSpeedScales) {
  anim->Play("Spin");
  anim->speed = 2;
  // One more frame would reach 1.0 s of clip time, the border where a sixth Tick lies.
  e->RunFrames(29);  // 0.483 s at double speed: 0.967 s of a 0.2 s clip
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "Tick"), 5);  // at 0, 0.2, 0.4, 0.6, 0.8
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 4.833f, 1e-3f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Spin"));
}

// The named listener runs before animationEvent is raised, so fired still records Hit although
// Idle is already playing. End is dropped because Play changed the generation.
TEST_F(AnimatorTest, ListenerByNameAndOneThatPlaysAnotherState) {
  int hits = 0;
  anim->AddEventListener("Hit", [&](const AnimationEvent&) {
    ++hits;
    anim->Play("Idle");  // leaving the state drops its later events
  });
  anim->Play("Attack");
  // At 1/60 s each, 40 frames are about 0.67 s, long enough to have reached End at 0.5 s had
  // Attack gone on.
  e->RunFrames(40);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(fired, std::vector<std::string>{"Hit"});
  EXPECT_EQ(anim->currentState(), "Idle");

  log::Capture cap;
  anim->Play("Nowhere");
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "could not be found"));
  EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
  e->SetGameTimeScale(0);
  anim->Play("Attack");
  // Scaled time stands still, so the clock stays at 0, where Attack has no event.
  e->RunFrames(30);
  EXPECT_TRUE(fired.empty());
  anim->updateMode = AnimatorUpdateMode::UnscaledTime;
  // Thirty unscaled frames make 0.5 s, just enough to reach both Hit at 0.25 s and End at 0.5 s.
  e->RunFrames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"Hit", "End"}));
}

}  // namespace
