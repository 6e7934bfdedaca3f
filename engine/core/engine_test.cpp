/*
 * Runs a real engine frame by frame and checks which lifecycle hooks fire, in what order and in
 * which frame. Recorder components append "id:hook" strings to the list behind g_calls, which the
 * fixture points at its own vector for the length of a test. Tests clear that list after setup,
 * act, then compare it whole or count entries, so an extra call fails as surely as a lost one.
 * Destruction, scene loads and posted messages take effect only in a later Step or RunFrames, so
 * many checks come in pairs around one.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/core/test_support.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i = "r") : id(std::move(i)) {}
  void Rec(const char* what) {
    // The list is null outside a fixture test's body, so hooks run by the engine's own teardown
    // record nothing.
    if (g_calls) g_calls->push_back(id + ":" + what);
  }
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override { Rec("Update"); }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
  // Declared after calls, so the engine is destroyed first, while the list still exists.
  test::TestEngine e;
};

using Calls = std::vector<std::string>;

TEST_F(EngineTest, LifecycleRunsInFrameOrder) {
  GameObject& g = e->CreateObject("a");
  g.AddComponent<Recorder>();
  EXPECT_EQ(calls, (Calls{"r:Awake", "r:OnEnable"}));
  calls.clear();
  e->Step();
  EXPECT_EQ(calls, (Calls{"r:Start", "r:Update", "r:LateUpdate"}));
  calls.clear();
  // Switching off and on calls the hooks at once, and Start does not run a second time. Destroy
  // only queues: the object still gets the Update and LateUpdate of the next Step before its
  // OnDisable and OnDestroy.
  g.SetActive(false);
  g.SetActive(true);
  e->Destroy(&g);
  EXPECT_EQ(calls, (Calls{"r:OnDisable", "r:OnEnable"}));
  e->Step();
  EXPECT_EQ(calls, (Calls{"r:OnDisable", "r:OnEnable", "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(EngineTest, InactiveTemplateIsCreatedOnFirstActivation) {
  GameObject& g = e->Instantiate([](GameObject& o) {
    o.AddComponent<Recorder>("root");
    GameObject& child = o.CreateChild("child");
    child.AddComponent<Recorder>("child");
    child.SetActive(false);
  });
  // Built whole before anything is created; the inactive child waits.
  EXPECT_EQ(calls, (Calls{"root:Awake", "root:OnEnable"}));
  calls.clear();
  // Find matches by name alone, so it reaches the inactive child. This first activation brings the
  // Awake that was held back, ahead of OnEnable.
  g.Find("child")->SetActive(true);
  EXPECT_EQ(calls, (Calls{"child:Awake", "child:OnEnable"}));
}

TEST_F(EngineTest, DisabledComponentIsAwokenButNotEnabled) {
  // Disabled inside the builder, before any hook has run. Awake depends on the object being
  // active, while OnEnable and Start also wait for the component to be enabled.
  GameObject& g = e->Instantiate([](GameObject& o) { o.AddComponent<Recorder>()->SetEnabled(false); });
  e->Step();
  EXPECT_EQ(calls, (Calls{"r:Awake"}));
  g.GetComponent<Recorder>()->SetEnabled(true);
  e->Step();
  EXPECT_EQ(calls, (Calls{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(EngineTest, RefsEmptyOnlyAfterDeferredDestroy) {
  GameObject& g = e->CreateObject("a");
  Recorder* r = g.AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Ref<GameObject> gref(&g);
  e->Destroy(&g);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  e->Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
}

TEST_F(EngineTest, DestroyingAComponentLeavesTheObject) {
  GameObject& g = e->CreateObject("a");
  Ref<Recorder> ref(g.AddComponent<Recorder>());
  // Only the component is destroyed, so g stays valid to query after the Step.
  e->Destroy(ref.Get());
  e->Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, FindsByTypeInChildrenAndParents) {
  GameObject& root = e->CreateObject("root");
  GameObject& child = root.CreateChild("child");
  GameObject& leaf = child.CreateChild("leaf");
  Recorder* inLeaf = leaf.AddComponent<Recorder>("leaf");
  Recorder* inRoot = root.AddComponent<Recorder>("root");
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), inLeaf);
  EXPECT_EQ(child.GetComponentInParent<Recorder>(), inRoot);
  EXPECT_EQ(child.GetComponentInChildren<Recorder>(), inLeaf);
  // An inactive object ends the downward search at itself unless inactive ones are asked for. With
  // the leaf off, root holds the only Recorder that FindObjectOfType can return by default.
  leaf.SetActive(false);
  EXPECT_EQ(child.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(child.GetComponentInChildren<Recorder>(true), inLeaf);
  EXPECT_EQ(e->FindObjectOfType<Recorder>(), inRoot);
  EXPECT_EQ(e->FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(EngineTest, TransformTreeComposes) {
  GameObject& a = e->CreateObject("a");
  GameObject& b = a.CreateChild("b");
  a.transform().SetPosition({1, 2, 3});
  a.transform().SetLocalScale({2, 2, 2});
  // The parent's scale applies to the local offset before its position is added: x = 1 + 2 * 1 =
  // 3.
  b.transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(b.transform().position(), Vector3(3, 2, 3));
  // A quarter turn about Y takes the scaled offset (2, 0, 0) to (0, 0, -2), so the child lands at
  // (1, 2, 1). Sines and cosines leave rounding, hence the tolerance.
  a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  Vector3 p = b.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.z, 1, 1e-4);
  b.transform().SetParent(nullptr);  // keeps its world position
  Vector3 q = b.transform().position();
  EXPECT_NEAR(q.x, 1, 1e-4);
  EXPECT_NEAR(q.z, 1, 1e-4);
}

TEST_F(EngineTest, SceneLoadsAsyncWithHeldActivationAndKeepsKeepAlive) {
  e->RegisterScene("One", [](Scene& s) { s.CreateObject("one").AddComponent<Recorder>("one"); });
  e->RegisterScene("Two", [](Scene& s) { s.CreateObject("two").AddComponent<Recorder>("two"); });
  GameObject& keeper = e->CreateObject("keeper");
  // The keeper belongs to no loaded scene's builder and must outlive both loads; the Ref shows
  // whether it did.
  e->DontDestroyOnLoad(&keeper);
  Ref<GameObject> keep(&keeper);

  auto op = e->LoadSceneAsync("One");
  ASSERT_TRUE(op);
  // With activation held, progress stops at 0.9 however many frames pass, and the load is not
  // done. One Step after the release completes it.
  op->SetAllowSceneActivation(false);
  e->RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  op->SetAllowSceneActivation(true);
  e->Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(e->activeScene()->name(), "One");
  calls.clear();

  auto op2 = e->LoadSceneAsync("Two");
  EXPECT_TRUE(e->RunUntil([&] { return op2->isDone(); }, 10));
  // Scene One gets two whole frames while Two loads. It is then disabled and destroyed before
  // Two's objects wake, and Two's Start is absent because its first frame has not come yet.
  EXPECT_EQ(calls, (Calls{"one:Start", "one:Update", "one:LateUpdate", "one:Update", "one:LateUpdate", "one:OnDisable",
                          "one:OnDestroy", "two:Awake", "two:OnEnable"}));
  EXPECT_TRUE(keep);
  EXPECT_EQ(e->Find("one"), nullptr);
  EXPECT_NE(e->Find("two"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsAnErrorNotACrash) {
  log::Capture cap;
  // A failed load returns null, so callers have to test the operation before using it.
  EXPECT_EQ(e->LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "Nowhere"));
}

int g_static = 0;
// Registers a function that puts the static back to its starting value; Restart is expected to run
// it, turning 42 into 0.
ENGINE_STATIC_RESET([] { g_static = 0; });

TEST(EngineStatics, FreshEngineResetsRegisteredStatics) {
  test::TestEngine e;
  g_static = 42;
  e.Restart();
  EXPECT_EQ(g_static, 0);
}

TEST_F(EngineTest, TimeScaleStopsScaledTimeOnly) {
  e->SetGameTimeScale(0);
  // Sixty frames of 1/60 second make one unscaled second, while scaled time stays at 0. Frames are
  // counted even when time stands still, so the next Step is number 61.
  e->RunFrames(60);
  EXPECT_DOUBLE_EQ(e->time().time, 0);
  EXPECT_NEAR(e->time().unscaledTime, 1.0, 1e-6);
  e->SetGameTimeScale(2);
  e->Step();
  EXPECT_NEAR(e->time().deltaTime, 2.0f / 60, 1e-6);
  EXPECT_EQ(e->time().frameCount, 61);
}

TEST_F(EngineTest, TheTimeScaleIsZeroWhileAnyPauseReasonHoldsElseTheGamesOwnScale) {
  // The game's own scale is kept apart from the pause reasons: a value set during a pause is
  // stored, and shows once the last reason is released.
  e->SetGameTimeScale(0.5f);  // slow motion
  e->Pause(PauseReason::Popup);
  e->Pause(PauseReason::Ad);  // an interstitial over the popup
  EXPECT_EQ(e->timeScale(), 0);
  e->Resume(PauseReason::Ad);  // the ad closes under the open popup
  EXPECT_EQ(e->timeScale(), 0);
  EXPECT_TRUE(e->IsPaused(PauseReason::Popup));
  e->Pause(PauseReason::OfflinePrompt);
  e->Resume(PauseReason::Popup);  // the popup closes while the offline prompt is up
  EXPECT_EQ(e->timeScale(), 0);
  e->SetGameTimeScale(0.8f);  // a slow-motion tween going on meanwhile does not restart the game
  EXPECT_EQ(e->timeScale(), 0);
  e->Resume(PauseReason::OfflinePrompt);
  EXPECT_FLOAT_EQ(e->timeScale(), 0.8f);
  EXPECT_FALSE(e->IsPaused());
  e->Pause(PauseReason::Popup);
  e->Pause(PauseReason::Popup);
  e->Resume(PauseReason::Popup);  // a reason is held or not, never counted
  EXPECT_FLOAT_EQ(e->timeScale(), 0.8f);
  e->Resume(PauseReason::LevelEnd);  // releasing a reason not held changes nothing
  EXPECT_FLOAT_EQ(e->timeScale(), 0.8f);
}

TEST_F(EngineTest, ASceneLoadReleasesTheScenesPausesAndKeepsTheServicesOnes) {
  bool pausedWhileBuilding = false;
  e->RegisterScene("Level", [&](Scene&) {
    e->Pause(PauseReason::LevelStart);  // the new scene's own pause stays
    pausedWhileBuilding = true;
  });
  // Popup and LevelEnd belong to the scene being left and go with it. OfflinePrompt outlives the
  // load, and so does the LevelStart pause taken inside the builder.
  e->Pause(PauseReason::Popup);
  e->Pause(PauseReason::LevelEnd);
  e->Pause(PauseReason::OfflinePrompt);
  e->LoadSceneAsync("Level");
  e->RunFrames(5);
  // Stops here if five frames did not build the scene, since the checks below would then say
  // nothing about a load.
  ASSERT_TRUE(pausedWhileBuilding);
  EXPECT_FALSE(e->IsPaused(PauseReason::Popup));
  EXPECT_FALSE(e->IsPaused(PauseReason::LevelEnd));
  EXPECT_TRUE(e->IsPaused(PauseReason::LevelStart));
  EXPECT_TRUE(e->IsPaused(PauseReason::OfflinePrompt));
}

TEST_F(EngineTest, MainThreadMessagesRunAtFrameStart) {
  int ran = 0;
  e->mainThread().Post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  e->Step();
  EXPECT_EQ(ran, 1);
}

TEST_F(EngineTest, SeededRandomReproduces) {
  // The fixture's engine is given no seed, so the sequences match only if its default equals seed
  // 1.
  test::TestEngine other(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(e->random().Range(0, 1000), other->random().Range(0, 1000));
  for (int i = 0; i < 1000; ++i) {
    // The integer range leaves out its upper bound, giving 3 to 6, while the float range may
    // return both ends.
    int v = e->random().Range(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    float f = e->random().Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
  }
}

}  // namespace

namespace {

// Hides a child from its own OnDisable, as a card that falls back to its collapsed look does.
struct HidesChildOnDisable : Component {
  GameObject* child = nullptr;
  void OnDisable() override {
    // The child is already inactive in the hierarchy when this runs, because the flags change
    // before the hooks. SetActive therefore only clears the child's own flag and calls no hook;
    // the walk already under way must still disable it.
    if (child) child->SetActive(false);
  }
};

TEST_F(EngineTest, AChildHiddenDuringItsParentsDeactivationIsDisabledAndLeavesTheUpdateList) {
  GameObject& page = e->CreateObject("Page");
  GameObject& card = page.CreateChild("Card");
  GameObject& part = card.CreateChild("Part");
  part.AddComponent<Recorder>("part");
  card.AddComponent<HidesChildOnDisable>()->child = &part;
  e->Step();
  calls.clear();
  page.SetActive(false);
  EXPECT_EQ(calls, (Calls{"part:OnDisable"}));
  e->Destroy(&page);
  // The part was disabled once already, so destruction adds OnDestroy alone, with no second
  // OnDisable and no Update.
  e->RunFrames(2);  // the update list holds nothing that went with the page
  EXPECT_EQ(calls, (Calls{"part:OnDisable", "part:OnDestroy"}));
}

}  // namespace

// OnDestroy hooks that change the object being destroyed: the walk goes over copies, so the
// hooks may add components and children (growing the lists under it) or end other work.
struct Changer : Component {
  // May be left empty, in which case destruction does nothing extra.
  std::function<void(Changer&)> onDestroy;
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

TEST_F(EngineTest, OnDestroyMayGrowTheObjectItIsDestroyedWith) {
  struct Case {
    const char* name;
    std::function<void(Changer&)> hook;
  };
  const Case cases[] = {
      {"components added to its own object",
       [](Changer& c) {
         // Sixteen additions are enough to make a short vector reallocate, which would break a
         // walk that iterated over the live list.
         for (int i = 0; i < 16; ++i) c.gameObject().AddComponent<Recorder>("added");
       }},
      {"children added to its parent",
       [](Changer& c) {
         GameObject* parent = c.gameObject().parent();
         for (int i = 0; i < 16; ++i) c.engine().CreateObject("late", parent).AddComponent<Recorder>("added");
       }},
      {"a sibling component destroyed", [](Changer& c) { c.engine().Destroy(c.gameObject().GetComponent<Recorder>()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    calls.clear();
    GameObject& root = e->CreateObject("root");
    GameObject& child = e->CreateObject("child", &root);
    // Added ahead of the sibling, so the hook has a component after it that still needs its own
    // OnDestroy.
    child.AddComponent<Changer>()->onDestroy = k.hook;
    child.AddComponent<Recorder>("sibling");
    e->CreateObject("other", &root).AddComponent<Recorder>("cousin");
    Ref<GameObject> rootRef(&root);
    // Drops the Awake and OnEnable calls of the setup, so the counts below cover the destruction
    // alone.
    calls.clear();
    e->Destroy(&root);
    e->Step();
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sibling:OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cousin:OnDestroy"), 1);
    // Compares two counts instead of naming a number: an added component may never wake, but one
    // that did must also be ended.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added:Awake"),
              std::count(calls.begin(), calls.end(), "added:OnDestroy"))
        << "whatever woke on the dying object was ended with it";
  }
}

TEST_F(EngineTest, AComponentsOnDestroyMayGrowItsObjectOnTheComponentPath) {
  GameObject& g = e->CreateObject("g");
  auto* changer = g.AddComponent<Changer>();
  g.AddComponent<Recorder>("stays");
  changer->onDestroy = [](Changer& c) {
    for (int i = 0; i < 16; ++i) c.gameObject().AddComponent<Recorder>("added");
  };
  Ref<Changer> ref(changer);
  e->Destroy(changer);
  e->Step();
  EXPECT_FALSE(ref);
  // The 16 added and the one that stays; the object itself is not dying, so they all live on.
  EXPECT_EQ(g.GetComponents<Recorder>().size(), 17u);
  calls.clear();
  e->Destroy(&g);
  e->Step();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "added:OnDestroy"), 16);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "stays:OnDestroy"), 1);
}

TEST(GameObjectFind, FindDeepSearchesDepthFirstInactiveOnesIncluded) {
  test::TestEngine e;
  GameObject& root = e->CreateObject("Root");
  GameObject& a = root.CreateChild("A");
  GameObject& hidden = a.CreateChild("Target");
  hidden.SetActive(false);
  root.CreateChild("Target");  // later sibling: the deeper, earlier one wins
  EXPECT_EQ(root.FindDeep("Target"), &hidden);
  EXPECT_EQ(root.FindDeep("Root"), &root);
  EXPECT_EQ(a.FindDeep("Missing"), nullptr);
}

namespace {
struct CountingSystem : System {
  int ticks = 0;
  void Tick(Engine&) override { ++ticks; }
};
struct OtherSystem : System {
  void Tick(Engine&) override {}
};
}  // namespace

// Systems are found by a kept answer per type: an answer of none must not outlive the system's
// arrival, and each engine answers for its own systems.
TEST_F(EngineTest, ASystemIsFoundOnceAddedAndOnlyInItsOwnEngine) {
  // Asked before the system exists, so that an answer of none is there to go stale. OtherSystem
  // gets the same treatment below.
  EXPECT_EQ(e->GetSystem<CountingSystem>(), nullptr);
  auto owned = std::make_unique<CountingSystem>();
  // Taken before the move, as owned is empty afterwards.
  CountingSystem* counting = owned.get();
  e->AddSystem(Phase::EndOfFrame, std::move(owned));
  EXPECT_EQ(e->GetSystem<CountingSystem>(), counting);
  EXPECT_EQ(e->GetSystem<OtherSystem>(), nullptr);
  OtherSystem* added = &e->EnsureSystem<OtherSystem>(Phase::EndOfFrame);
  EXPECT_EQ(e->GetSystem<OtherSystem>(), added);
  EXPECT_EQ(e->GetSystem<CountingSystem>(), counting);
  e->Step();
  EXPECT_EQ(counting->ticks, 1);

  // Same type, second engine: the first engine's system must not be returned here.
  test::TestEngine other;
  EXPECT_EQ(other->GetSystem<CountingSystem>(), nullptr);
}
