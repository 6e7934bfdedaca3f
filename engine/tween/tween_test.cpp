/*
 * Drives the tween system through a test engine, frame by frame, and checks values, callback
 * counts and handle state. Frames last 1/60 s unless a test passes its own step, so 30 frames are
 * half a second and most expected values follow from frames / 60 times the rate of a linear tween.
 * Most tests build their tweens with Count, run some frames and compare; the captured floats and
 * counters are locals that the tweens write to. Together they cover time streams, life binding,
 * loops, sequences, re-entrant callbacks, handles, awaiting and transform tweens.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Each test gets its own engine, so no tween is carried over from one test to another.
class TweenTest : public ::testing::Test {
 protected:
  TweenSystem& tweens() { return TweenSystem::Of(*e); }
  // A linear 0 -> 10 tween of `value` over `seconds`.
  Tween Count(float& value, float seconds = 1, float end = 10) {
    // The getter and setter hold a reference to value, so the float has to outlive the tween's
    // last frame. With the default arguments the value is ten times the seconds played.
    return To<float>(TweenOwner::None(*e), [&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  test::TestEngine e;
};

// ------------------------------------------------------------------ timing and time streams

TEST_F(TweenTest, ValueTweenReachesItsEndOnItsLastFrameAndKillsItself) {
  float v = 0;
  int completed = 0, killed = 0;
  Tween t = Count(v).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  e->RunFrames(30);
  EXPECT_NEAR(v, 5, 1e-3f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-3f);
  // After 59 frames the value is about 9.83 and the tween still lives. The 60 summed deltas may
  // land just under 1 s, and the slack in Split lets the next frame count as the end.
  e->RunFrames(29);
  EXPECT_LT(v, 10);
  EXPECT_TRUE(t.IsActive());
  e->Step();
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_FALSE(t.IsActive());
  // The record has been freed by the end of the tick, so the answer can only come from the outcome
  // kept with the slot.
  EXPECT_TRUE(t.WasCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  e->RunFrames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeTweensRun) {
  float scaled = 0, real = 0;
  Count(scaled);
  Count(real).SetUpdate(TimeStream::Real);
  e->SetGameTimeScale(0);
  e->RunFrames(30);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(real, 5, 1e-3f);
  // At double speed 15 frames are 0.5 s of game time, giving 5; the real-time tween has had 45
  // plain frames, giving 7.5.
  e->SetGameTimeScale(2);
  e->RunFrames(15);
  EXPECT_NEAR(scaled, 5, 1e-3f);  // 15 frames at double speed
  EXPECT_NEAR(real, 7.5f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleTweenRunsOnRealTimeWhilePaused) {
  e->SetGameTimeScale(1);
  bool done = false;
  // On game time this tween would slow its own clock as the scale falls and would not reach 0 in
  // 30 frames.
  TimeScale(*e, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  e->RunFrames(30);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(e->timeScale(), 0);
  TimeScale(*e, 1, 0.5f).SetEase(Ease::Linear);  // from 0 back up: it must not stall
  e->RunFrames(15);
  EXPECT_NEAR(e->timeScale(), 0.5f, 1e-3f);
  e->RunFrames(15);
  EXPECT_FLOAT_EQ(e->timeScale(), 1);
}

TEST_F(TweenTest, DelayWaitsOnTheTweensOwnStreamAndStartFiresOnceAfterIt) {
  float v = 0;
  int starts = 0;
  Tween t = Count(v).SetDelay(0.5f).SetUpdate(TimeStream::Real).OnStart([&] { ++starts; });
  e->SetGameTimeScale(0);
  e->RunFrames(29);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_NEAR(t.ElapsedDelay(), 29 / 60.f, 1e-4f);
  // 60 frames in all make 1 s: 0.5 s of delay and 0.5 s of play, hence 5.
  e->RunFrames(31);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(v, 5, 1e-3f);
  // The delay is part of the time played again: 90 frames are the 0.5 s delay plus the full
  // second. The start callback stays at one because a restart does not clear the started state.
  t.Restart();
  e->RunFrames(90);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, TweenMadeEarlierInTheFrameAdvancesInThatFrame) {
  float v = 0;
  Count(v);
  e->Step();
  EXPECT_NEAR(v, 10.f / 60, 1e-4f);
}

// ------------------------------------------------------------------ life binding

struct Counter : Component {
  float value = 0;
};

TEST_F(TweenTest, TweensBoundToAnObjectStopWhenItIsDestroyed) {
  GameObject& g = e->CreateObject("icon");
  auto* counter = g.AddComponent<Counter>();
  float outside = 0;
  int kills = 0, completes = 0;
  // Three ways of being bound are covered: a transform as target, a component as target, and a
  // bare value that only has a link.
  Tween move = LocalMove(g.transform(), {10, 0, 0}, 1).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
  Tween field = To<float>(*counter, [counter] { return counter->value; }, [counter](float v) { counter->value = v; },
                          10, 1)
                    .OnKill([&] { ++kills; });
  Tween linked = Count(outside).SetLink(g).OnKill([&] { ++kills; });
  e->RunFrames(10);
  float atDestroy = outside;
  e->Destroy(&g);
  e->Step();  // destroyed at the end of this frame
  e->RunFrames(60);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(field.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FALSE(linked.WasCompleted());
  // The tick kills such tweens without completing them, so each kill callback runs and no
  // completion does.
  EXPECT_EQ(kills, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_LE(outside, atDestroy + 10.f / 60 + 1e-4f);  // at most the frame in which it was destroyed
}

TEST_F(TweenTest, LinkCanKillOrPauseOnDisable) {
  GameObject& a = e->CreateObject("a");
  GameObject& b = e->CreateObject("b");
  float va = 0, vb = 0;
  Tween ka = Count(va).SetLink(a, LinkBehaviour::KillOnDisable);
  Tween pb = Count(vb).SetLink(b, LinkBehaviour::PauseOnDisable);
  e->RunFrames(6);
  a.SetActive(false);
  b.SetActive(false);
  // The paused tween keeps the value 1 it had after 6 frames. Once enabled it goes on from there,
  // so 6 more frames give 2 and the 30 disabled frames are not made up.
  e->RunFrames(30);
  EXPECT_FALSE(ka.IsActive());
  EXPECT_NEAR(vb, 1, 1e-3f);
  b.SetActive(true);
  e->RunFrames(6);
  EXPECT_NEAR(vb, 2, 1e-3f);
}

// ------------------------------------------------------------------ loops

TEST_F(TweenTest, LoopTypesRestartYoyoAndIncrement) {
  // The columns follow from a 0 to 10 tween at 1.25 loops: restart gives 2.5, yoyo mirrors 0.25
  // into 7.5, incremental adds one whole 10 to 2.5. A two-loop yoyo ends back at 0.
  struct Case {
    LoopType type;
    int loops;
    float at125;  // value 1.25 loops in
    float atEnd;
  };
  const Case cases[] = {
      {LoopType::Restart, 3, 2.5f, 10},
      {LoopType::Yoyo, 3, 7.5f, 10},
      {LoopType::Yoyo, 2, 7.5f, 0},
      {LoopType::Incremental, 3, 12.5f, 30},
  };
  for (const Case& c : cases) {
    float v = 0;
    int steps = 0;
    Tween t = Count(v).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    e->RunFrames(75);
    EXPECT_NEAR(v, c.at125, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(t.CompletedLoops(), 1);
    // Runs beyond the end on purpose: the step count must stop at the number of loops, and the
    // tween must be gone before v leaves scope.
    e->RunFrames(60 * c.loops);
    EXPECT_NEAR(v, c.atEnd, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(steps, c.loops);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilCompletedWhichEndsTheCurrentLoop) {
  float v = 0;
  int completes = 0;
  Tween t = Count(v).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completes; });
  EXPECT_TRUE(std::isinf(t.TotalDuration()));
  // 330 frames are 5.5 loops. Complete then sets the count to 6 and goes to the end of the sixth
  // loop, so the value is 10 and not the 5 it stood at.
  e->RunFrames(60 * 5 + 30);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(t.CompletedLoops(), 5);
  t.Complete();
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

// ------------------------------------------------------------------ sequences

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  // Logs the frame number next to the name, taken from game time, so the order and the moment are
  // checked in one list.
  auto at = [&](const char* what) {
    log.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(std::lround(e->time().time * 60))));
  };
  Sequence s = MakeSequence(TweenOwner::None(*e));
  // The layout in seconds is a 0 to 0.5, b 0 to 0.25, cb at 0.75 after the interval, c 0.1 to 0.2
  // and first at 0. Join and Insert stay inside the existing length, so the total is 0.75, or 45
  // frames.
  s.Append(Count(a, 0.5f).OnStart([&] { at("a"); }))
      .Join(Count(b, 0.25f).OnComplete([&] { at("b-done"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { at("cb"); })
      .Insert(0.1f, Count(c, 0.1f).OnStart([&] { at("c"); }))
      .InsertCallback(0, [&] { at("first"); })
      .OnComplete([&] { at("seq-done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  e->RunFrames(30);
  EXPECT_NEAR(a, 10, 1e-3f);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FLOAT_EQ(c, 10);
  e->RunFrames(30);
  // Items at the same time run in the order they were added.
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "first@1", "c@6", "b-done@15", "cb@45", "seq-done@45"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LaterSequenceStepsStartWhereEarlierOnesEnded) {
  GameObject& g = e->CreateObject("g");
  Sequence s = MakeSequence(TweenOwner::None(*e));
  // The second tween must take its start when it begins, at scale 2, so that halfway through it
  // reads 1.5. Taken at creation, the start would be 1 and the scale would never move.
  s.Append(Scale(g.transform(), 2, 0.5f).SetEase(Ease::Linear))
      .Append(Scale(g.transform(), 1, 0.5f).SetEase(Ease::Linear));
  e->RunFrames(45);
  EXPECT_NEAR(g.transform().localScale().x, 1.5f, 1e-3f);
  e->RunFrames(15);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 1);
}

TEST_F(TweenTest, SequenceLoopsReplayChildrenAndCallbacks) {
  float v = 0;
  int mid = 0;
  Sequence s = MakeSequence(TweenOwner::None(*e));
  s.Append(Count(v, 0.5f)).InsertCallback(0.25f, [&] { ++mid; }).SetLoops(3, LoopType::Restart);
  // The callback sits at 0.25 s of each 0.5 s loop, so by 0.75 s it has been passed twice, while
  // the child is halfway through its second run at 5.
  e->RunFrames(45);  // 1.5 loops
  EXPECT_EQ(mid, 2);
  EXPECT_NEAR(v, 5, 1e-3f);
  e->RunFrames(15);
  EXPECT_NEAR(v, 0, 1e-3f);  // the third loop put the child back to its start
  EXPECT_EQ(mid, 2);
  e->RunFrames(30);
  EXPECT_EQ(mid, 3);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_FALSE(s.IsActive());

  float y = 0;
  Sequence yoyo = MakeSequence(TweenOwner::None(*e));
  yoyo.Append(Count(y, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // 45 frames are halfway through the way back, so 5; 15 more bring the child to its start.
  e->RunFrames(45);
  EXPECT_NEAR(y, 5, 1e-3f);
  e->RunFrames(15);
  EXPECT_NEAR(y, 0, 1e-3f);
}

TEST_F(TweenTest, OneLongFrameRunsEverySequenceItemInOrder) {
  std::vector<int> order;
  float v = 0;
  Sequence s = MakeSequence(TweenOwner::None(*e));
  s.AppendCallback([&] { order.push_back(1); })
      .Append(Count(v, 0.2f).OnComplete([&] { order.push_back(2); }))
      .AppendCallback([&] { order.push_back(3); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { order.push_back(4); });
  // One 5 s step covers the whole 0.7 s sequence. Items are walked by their start time: the child
  // placed at 0 runs to its end and logs 2 before the callback at 0.2 logs 3.
  e->Step(5.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
  float v = 0;
  Tween child = Count(v).SetId("child");
  Sequence s = MakeSequence(TweenOwner::None(*e));
  s.Append(child);
  EXPECT_TRUE(child.IsNested());
  log::Capture capture;
  // Killing the child directly only logs a warning, and the id filter on the next line sees
  // top-level tweens only, hence 0. The child dies when its sequence is killed.
  child.Kill();
  EXPECT_EQ(tweens().Kill("child"), 0);
  e->RunFrames(30);
  EXPECT_TRUE(child.IsPlaying());
  EXPECT_NEAR(v, 5, 1e-3f);
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  // An endless tween plays once inside a sequence.
  float w = 0;
  Sequence s2 = MakeSequence(TweenOwner::None(*e));
  s2.Append(Count(w, 0.5f).SetLoops(-1));
  EXPECT_FLOAT_EQ(s2.Duration(), 0.5f);
}

// ------------------------------------------------------------------ ids and targets

TEST_F(TweenTest, CompleteAndKillByIdOrTarget) {
  float money = 0, numbered = 0, other = 0;
  std::vector<std::string> calls;
  Count(money).SetId("MoneyAnimation").OnComplete([&] { calls.push_back("money done"); });
  Count(numbered).SetId(42).OnKill([&] { calls.push_back("42 killed"); });
  // The text "42" and the number 42 are different ids: killing by number has to leave this one
  // running.
  Count(other).SetId("42");
  e->RunFrames(6);
  EXPECT_EQ(tweens().Complete("MoneyAnimation"), 1);
  EXPECT_FLOAT_EQ(money, 10);
  EXPECT_EQ(tweens().Kill(42), 1);
  EXPECT_NEAR(numbered, 1, 1e-3f);
  EXPECT_TRUE(tweens().IsTweening("42"));
  EXPECT_FALSE(tweens().IsTweening(42));
  EXPECT_EQ(calls, (std::vector<std::string>{"money done", "42 killed"}));

  GameObject& g = e->CreateObject("button");
  auto* counter = g.AddComponent<Counter>();
  LocalMove(g.transform(), {1, 0, 0}, 1);
  Scale(g.transform(), 2, 1);
  To<float>(*counter, [counter] { return counter->value; }, [counter](float v) { counter->value = v; }, 1, 1);
  e->Step();
  EXPECT_TRUE(tweens().IsTweening(g));
  // Two, for the move and the scale, which have the object as target. The third tween has the
  // component as its target and is reached only through that.
  EXPECT_EQ(KillTweens(g.transform()), 2);
  EXPECT_FALSE(tweens().IsTweening(g));
  EXPECT_TRUE(tweens().IsTweening(*counter));
  EXPECT_EQ(CompleteTweens(*counter), 1);
  EXPECT_FLOAT_EQ(counter->value, 1);
}

TEST_F(TweenTest, CompleteAllRunsCompletionsAndKillAllCanCompleteFirst) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
  Count(a).OnComplete([&] { calls.push_back("a done"); });
  Count(b).SetLoops(-1).OnComplete([&] { calls.push_back("b done"); });
  e->RunFrames(3);
  // Completing the endless tween finishes its current loop, so it reports completion like the
  // other, and auto-kill then removes both. Calls come in creation order.
  EXPECT_EQ(tweens().CompleteAll(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a done", "b done"}));
  EXPECT_EQ(tweens().ActiveCount(), 0);

  calls.clear();
  Count(a).OnComplete([&] { calls.push_back("a done"); }).OnKill([&] { calls.push_back("a killed"); });
  Count(c).OnComplete([&] { calls.push_back("c done"); }).OnKill([&] { calls.push_back("c killed"); });
  EXPECT_EQ(tweens().KillAll(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a killed", "c killed"}));
  calls.clear();
  Count(a).OnComplete([&] { calls.push_back("a done"); }).OnKill([&] { calls.push_back("a killed"); });
  // With the flag set, completion callbacks run before the kill callback, and the kill callback
  // runs only once even though completing already kills the tween.
  EXPECT_EQ(tweens().KillAll(true), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a done", "a killed"}));
}

// ------------------------------------------------------------------ callbacks ending tweens

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTween) {
  float v = 0;
  int updates = 0, kills = 0, completes = 0;
  Tween self;
  self = Count(v)
             .OnUpdate([&] {
               // The handle is captured by reference, so the callback sees the value assigned
               // after the chain is built. The fifth update kills the tween, and neither a sixth
               // update nor a completion may follow.
               if (++updates == 5) self.Kill();
             })
             .OnKill([&] { ++kills; })
             .OnComplete([&] { ++completes; });
  e->RunFrames(20);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);

  float w = 0;
  int steps = 0;
  Tween looping;
  looping = Count(w, 0.1f).SetLoops(-1).OnStepComplete([&] {
    // The second step has two loops completed, so Complete sets the count to 3 and jumps to that
    // end. The nested call runs the step callback for the third time, and then the tween is gone.
    if (++steps == 2) looping.Complete();
  });
  e->RunFrames(30);
  EXPECT_EQ(steps, 3);  // the completing call ends the loop it is in
  EXPECT_FALSE(looping.IsActive());

  float x = 0;
  Tween killer;
  // The callback first kills its own tween and then everything else during the tick. The outer
  // render must notice this and not kill again, and the tick must skip the dead bystander.
  killer = Count(x, 0.1f).OnComplete([&] {
    killer.Kill();
    tweens().KillAll();
  });
  float bystander = 0;
  Tween other = Count(bystander);
  e->RunFrames(10);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, ACallbackThatKillsALaterTweenStopsItBeforeItRuns) {
  float a = 0, b = 0;
  int bUpdates = 0;
  Tween second;
  // This tween comes first in the tick's order, so it kills the second one in the same frame,
  // before that one has written a value.
  Count(a).OnUpdate([&] { second.Kill(); });
  second = Count(b).OnUpdate([&] { ++bUpdates; });
  e->Step();
  EXPECT_EQ(bUpdates, 0);
  EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenTest, SequenceCallbackMayKillItsSequence) {
  float v = 0;
  int after = 0;
  Sequence s = MakeSequence(TweenOwner::None(*e));
  // The first callback sits at time 0 and runs in the first frame. Rendering has to stop right
  // after it, so the tween at the same time never starts and v stays 0.
  s.AppendCallback([&] { s.Kill(); }).Append(Count(v)).AppendCallback([&] { ++after; });
  e->RunFrames(90);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(after, 0);
  EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(TweenTest, TweensMadeInACallbackStartInTheNextTick) {
  float a = 0, b = 0;
  Tween made;
  // A tween of one frame completes in the first step. The one made in its callback waits for the
  // next tick, so its elapsed time is still 0 here.
  Count(a, 1.f / 60).OnComplete([&] { made = Count(b); });
  e->Step();
  ASSERT_TRUE(made.IsActive());
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(made.Elapsed(), 0);
  e->Step();
  EXPECT_NEAR(b, 10.f / 60, 1e-4f);
}

TEST_F(TweenTest, RestartFromOwnCompletionKeepsItAlive) {
  float v = 0;
  int rounds = 0;
  Tween t;
  t = Count(v, 0.5f).OnComplete([&] {
    // Each round takes 30 frames. Restarting inside the completion callback has to cancel the
    // auto-kill that would follow; the third round does not restart, so the tween ends by frame
    // 90.
    if (++rounds < 3) t.Restart();
  });
  e->RunFrames(120);
  EXPECT_EQ(rounds, 3);
  EXPECT_FALSE(t.IsActive());
}

// ------------------------------------------------------------------ handles and controls

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  float a = 0, b = 0;
  Tween old = Count(a);
  // Outside the tick a kill frees the slot at once, so the next tween takes it over. Only the
  // generation tells the two handles apart.
  old.Kill();
  Tween fresh = Count(b);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old == fresh);
  old.Kill();
  old.Complete();
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
  e->RunFrames(30);
  EXPECT_NEAR(b, 5, 1e-3f);
}

TEST_F(TweenTest, HandlesOutliveTheirEngineSafely) {
  Tween t;
  float v = 0;
  {
    // The inner engine is destroyed at the end of this block while t is still held. After that
    // every call on the handle has to act as on a dead tween.
    test::TestEngine other;
    t = To<float>(TweenOwner::None(*other), [&] { return v; }, [&](float x) { v = x; }, 1, 1);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.Kill();
  t.Complete();
  EXPECT_FLOAT_EQ(t.Elapsed(), 0);
}

TEST_F(TweenTest, PausePlayRewindRestartAndGoto) {
  float v = 0;
  int rewinds = 0;
  // Auto-kill is off because the test plays the tween to its end and still needs it alive; only
  // the explicit Kill at the bottom ends it.
  Tween t = Count(v).SetAutoKill(false).OnRewind([&] { ++rewinds; });
  e->RunFrames(12);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  e->RunFrames(30);
  EXPECT_NEAR(v, 2, 1e-3f);
  t.Play();
  e->RunFrames(12);
  EXPECT_NEAR(v, 4, 1e-3f);
  // Goto takes seconds of play, so 0.75 gives 7.5 at once, without a frame being run.
  t.Goto(0.75f);
  EXPECT_NEAR(v, 7.5f, 1e-3f);
  t.Rewind();
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  e->RunFrames(60);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // auto-kill off
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndRelativeAddsToTheStart) {
  GameObject& g = e->CreateObject("g");
  g.transform().SetLocalScale({1.25f, 1.25f, 1.25f});
  // From makes the given 0 the start and the current 1.25 the goal, and writes the start at once,
  // before any frame runs.
  Scale(g.transform(), 0, 0.5f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 0);
  e->RunFrames(30);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 1.25f);

  g.transform().SetLocalPosition({1, 0, 0});
  // Relative adds the given 2 to the starting 1, so the move ends at 3.
  LocalMove(g.transform(), {2, 0, 0}, 0.5f).SetRelative();
  e->RunFrames(30);
  EXPECT_FLOAT_EQ(g.transform().localPosition().x, 3);
}

TEST_F(TweenTest, CurveAndCustomEases) {
  float v = 0;
  // A curve read over its own length: 0..2 s of curve map onto the tween.
  Count(v).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
  e->RunFrames(30);
  EXPECT_NEAR(v, 5, 1e-3f);
  float w = 0;
  // At halfway the squared ease returns 0.25, so the value is 2.5.
  Count(w).SetEase([](float t) { return t * t; });
  e->RunFrames(30);
  EXPECT_NEAR(w, 2.5f, 1e-3f);
}

// ------------------------------------------------------------------ awaiting

struct Waiter : Component {
  // Empty until the routine has resumed, so a test can tell "still waiting" from "resumed with
  // false", which means killed.
  std::optional<bool> result;
  Routine Wait(Tween t) {
    bool completed = co_await t;
    result = completed;
  }
};

TEST_F(TweenTest, RoutinesAwaitCompletionOrKill) {
  GameObject& g = e->CreateObject("waiter");
  auto* done = g.AddComponent<Waiter>();
  auto* killed = g.AddComponent<Waiter>();
  float a = 0, b = 0;
  done->StartRoutine(done->Wait(Count(a, 0.5f)));
  Tween victim = Count(b, 0.5f);
  killed->StartRoutine(killed->Wait(victim));
  e->RunFrames(10);
  victim.Kill();
  e->RunFrames(20);
  EXPECT_EQ(killed->result, std::optional<bool>(false));
  EXPECT_FALSE(done->result);  // completes in the tweens of frame 30, after the routines ran
  e->Step();
  EXPECT_EQ(done->result, std::optional<bool>(true));
}

// ------------------------------------------------------------------ transform kinds

float AngleZ(const Transform& t) {
  // Turns the right axis and reads its angle, folded into 0 to 360: a rotation of -10 degrees
  // reads as 350.
  Vector3 r = t.localRotation() * Vector3::right();
  float a = std::atan2(r.y, r.x) * kRad2Deg;
  return a < 0 ? a + 360 : a;
}

TEST_F(TweenTest, RotateModesTurnToByAndBeyondAWholeTurn) {
  GameObject& fast = e->CreateObject("fast");
  GameObject& beyond = e->CreateObject("beyond");
  GameObject& add = e->CreateObject("add");
  GameObject& spin = e->CreateObject("spin");
  LocalRotate(fast.transform(), {0, 0, 350}, 1).SetEase(Ease::Linear);  // the short way: -10
  LocalRotate(beyond.transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  LocalRotate(add.transform(), {0, 0, 90}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
  LocalRotate(spin.transform(), {0, 0, 360}, 1, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // At a quarter of the second, the short way covers -2.5 of its -10 degrees and reads 357.5, the
  // 720 turn reads 180, and the added 90 reads 22.5.
  e->RunFrames(15);
  EXPECT_NEAR(AngleZ(fast.transform()), 357.5f, 0.01f);
  EXPECT_NEAR(AngleZ(beyond.transform()), 180, 0.01f);
  EXPECT_NEAR(AngleZ(add.transform()), 22.5f, 0.01f);
  // At 1.25 loops the incremental tweens carry on from where a loop ended: 90 + 22.5 = 112.5, and
  // 450 degrees reads as 90.
  e->RunFrames(60);  // 1.25 s
  EXPECT_NEAR(AngleZ(add.transform()), 112.5f, 0.01f);
  EXPECT_NEAR(AngleZ(spin.transform()), 90, 0.01f);
  e->RunFrames(45);
  EXPECT_NEAR(AngleZ(fast.transform()), 350, 0.01f);
  EXPECT_NEAR(AngleZ(add.transform()), 180, 0.01f);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyStartedAndStayWithinStrength) {
  GameObject& g = e->CreateObject("g");
  g.transform().SetLocalPosition({5, 5, 0});
  float peak = 0, maxShake = 0;
  PunchScale(g.transform(), {0.4f, 0.4f, 0.4f}, 0.2f, 2, 0.5f).OnUpdate([&] {
    peak = std::max(peak, g.transform().localScale().x);
  });
  ShakePosition(g.transform(), 0.6f, {29, 29, 0}, 10, 90).OnUpdate([&] {
    Vector3 d = g.transform().localPosition() - Vector3{5, 5, 0};
    maxShake = std::max({maxShake, std::fabs(d.x), std::fabs(d.y)});
    EXPECT_FLOAT_EQ(d.z, 0);
  });
  // 40 frames outlast both tweens, the longer taking 36, so both must have put back the exact
  // starting values.
  e->RunFrames(40);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 1);
  EXPECT_NEAR(peak, 1.4f, 0.02f);
  EXPECT_EQ(g.transform().localPosition(), (Vector3{5, 5, 0}));
  // The lower bound proves that the object really moved; the upper one allows only rounding above
  // the strength of 29.
  EXPECT_GT(maxShake, 5);
  EXPECT_LE(maxShake, 29.001f);
}

TEST_F(TweenTest, JumpRisesByItsPowerBetweenHops) {
  GameObject& g = e->CreateObject("g");
  float top = 0;
  Jump(g.transform(), {10, 0, 0}, 3, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
    top = std::max(top, g.transform().position().y);
  });
  // Two hops in one second are 0.5 s each, so frame 30 is back on the ground at half the distance.
  // The peak of 3 is reached inside the hops.
  e->RunFrames(30);  // between the two hops
  EXPECT_NEAR(g.transform().position().y, 0, 1e-3f);
  EXPECT_NEAR(g.transform().position().x, 5, 1e-3f);
  e->RunFrames(30);
  EXPECT_NEAR(top, 3, 0.01f);
  EXPECT_EQ(g.transform().position(), (Vector3{10, 0, 0}));
}

}  // namespace
