/*
 * Drives PanelManager with short text scripts and checks the resulting popup, queue, time scale,
 * playing flag and order of calls. Fake panels write their appears and disappears to one shared
 * log, and the actions passed by Run write there too, so a single string shows the whole sequence.
 * The scheduler's state is static, so a test that plays several scripts resets it between them.
 * The later tests cover what the table leaves out: the forced duration, an appear that ends at
 * once, overlapping pauses and a scene change.
 */
#include "framework/ui/panel_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "framework/flow/level_manager.h"

namespace framework {
namespace {

// A popup that records its calls. Its appear waits for the test to finish it (like a tween),
// unless `appearsAtOnce`; its disappear is immediate, as the base panel's is.
struct FakePanel : engine::Component, IPanel {
  std::string id;
  std::string* log = nullptr;
  bool appearsAtOnce = false;
  // The script step "fin" moves this out before calling it, so an appear started by the callback
  // can store a new one.
  std::function<void()> pendingAppear;
  // Negative until the first disappear, so it cannot be mistaken for a real duration.
  float lastDisappearDuration = -1;
  bool canClick = false, isOpened = false;

  void Appear(std::function<void()> onComplete, float, engine::Ease) override {
    *log += id + "+ ";
    // Disappear leaves this set, so here it means "shown at least once". The clean-all and reset
    // cases depend on that to tell shown waiting panels from unshown ones.
    isOpened = true;
    if (appearsAtOnce) {
      if (onComplete) onComplete();
    } else {
      pendingAppear = std::move(onComplete);
    }
  }
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease) override {
    *log += id + "- ";
    lastDisappearDuration = duration;
    // Completing inside the call lets one "close A" step log A's disappear, the close action and
    // the next popup's appear.
    if (onComplete) onComplete();
  }
  void Exit() override {}
  // Each fake is its own type, so comparing types amounts to comparing panels. The cast is needed
  // because a const method must return a non-const pointer.
  IPanel* PanelType() const override { return const_cast<FakePanel*>(this); }
  bool CanClick() const override { return canClick; }
  void SetCanClick(bool v) override { canClick = v; }
  bool IsOpened() const override { return isOpened; }
  void SetIsOpened(bool v) override { isOpened = v; }
};

class PanelManagerTest : public ::testing::Test {
 protected:
  PanelManagerTest() {
    for (const char* id : {"A", "B", "C"}) {
      engine::GameObject& g = e->CreateObject(id);
      // Keeps A, B and C alive through scene loads; the scene change test opens A after two of
      // them.
      e->DontDestroyOnLoad(&g);
      auto* p = g.AddComponent<FakePanel>();
      p->id = id;
      p->log = &log;
      panels[id] = p;
    }
    e->SetGameTimeScale(1);
  }

  // One step of a script: "play", "stop", "req X", "menu X", "fin X", "close X",
  // "closeMenu X", "closeCurrent", "clean X", "cleanAll", "init", "reset".
  void Run(const std::string& script) {
    // Steps are split at semicolons and their words at spaces, so "play; req A" gives "play" and
    // "req A". An empty step is ignored, and an unknown one fails the test.
    std::stringstream ss(script);
    std::string step;
    while (std::getline(ss, step, ';')) {
      std::stringstream words(step);
      std::string op, id;
      words >> op >> id;
      // A step without an id passes null, while an id that names no panel throws from at().
      IPanel* p = id.empty() ? nullptr : panels.at(id);
      // The id and op are captured by copy, since the action may run in a later step, after these
      // locals are gone.
      auto action = [this, id, op] { log += "(" + op + " " + id + " action) "; };
      if (op == "play") LevelManager::IsLevelPlaying = true;
      else if (op == "stop") LevelManager::IsLevelPlaying = false;
      else if (op == "req") PanelManager::RequestQueue(p, action, 0.5f);
      else if (op == "menu") PanelManager::RequestQueueMainMenu(p, action, 0.5f);
      else if (op == "fin") { auto f = std::move(panels.at(id)->pendingAppear); if (f) f(); }
      else if (op == "close") PanelManager::ClosePanel(p, action, 0.5f);
      else if (op == "closeMenu") PanelManager::ClosePanelMainMenu(p, action, 0.5f);
      else if (op == "closeCurrent") PanelManager::ClosePanel(nullptr, action, 0.5f);
      else if (op == "clean") PanelManager::CleanPanelQueue(p);
      else if (op == "cleanAll") PanelManager::CleanPanelQueue(nullptr);
      else if (op == "init") PanelManager::InitPanels();
      else if (op == "reset") PanelManager::ResetPanels();
      else if (!op.empty()) FAIL() << "unknown step " << op;
    }
  }

  std::string Current() const {
    const auto& c = PanelManager::CurrentPanel();
    // Reads through the handle unchecked, so the current panel must still exist when this is
    // called.
    return c ? static_cast<FakePanel*>(c->Panel.Get())->id : "-";
  }
  // Ids are joined front first: "BCB" means B opens next, then C, then B again.
  std::string Queue() const {
    std::string q;
    for (auto& r : PanelManager::PanelQueue()) q += static_cast<FakePanel*>(r->Panel.Get())->id;
    return q;
  }

  engine::test::TestEngine e;
  std::string log;
  // Plain pointers to components the engine holds; an entry must be erased before its panel's
  // scene is unloaded.
  std::map<std::string, FakePanel*> panels;
};

struct QueueCase {
  const char* name;
  const char* script;
  const char* current;
  const char* queue;
  // 0 while a level popup holds its pause, 1 when nothing does.
  float timeScale;
  bool playing;
  const char* calls;  // appears (+), disappears (-) and actions, in order
};

TEST_F(PanelManagerTest, QueueRules) {
  // In the case where a waiting request opens only on a close, A queues because play has not
  // begun, and "play" alone does not open it. B then opens directly, since nothing is current, and
  // closing B pulls A. In the clean-all case A was shown earlier, so it logs "A- " while it waits;
  // C was never shown and is dropped silently, and B stays current.
  const QueueCase cases[] = {
      {"a request while playing opens at once and pauses", "play; req A", "A", "", 0, false, "A+ "},
      {"the appear's end runs the request's action", "play; req A; fin A", "A", "", 0, false,
       "A+ (req A action) "},
      {"a request before the start waits, even with nothing current", "req A", "-", "A", 1, false, ""},
      {"a waiting request opens only when a current popup closes", "req A; play; req B; fin B; close B", "A", "", 0,
       false, "B+ (req B action) B- (close B action) A+ "},
      {"pause during level-up waits, then opens in the same close", "play; req A; fin A; req B; close A", "B", "", 0,
       false, "A+ (req A action) A- (close A action) B+ "},
      {"two requests for one panel are both queued", "play; req A; req B; req C; req B", "A", "BCB", 0, false, "A+ "},
      {"cleaning one panel drops all its requests and keeps the order", "play; req A; req B; req C; req B; clean B",
       "A", "C", 0, false, "A+ "},
      {"clean all hides queued panels shown before, not the current one",
       "play; req A; fin A; close A; req B; req A; req C; cleanAll", "B", "", 0, false,
       "A+ (req A action) A- (close A action) B+ A- "},
      {"closing with none closes the current popup without its action", "play; req A; fin A; closeCurrent", "-", "", 1,
       true, "A+ (req A action) A- "},
      {"closing with none and nothing current does nothing", "closeCurrent", "-", "", 1, false, ""},
      {"closing a panel that is not current changes nothing else", "play; req A; req B; close B", "A", "B", 0, false,
       "A+ B- "},
      {"the level screen's start forgets everything", "play; req A; req B; init; play; req C", "C", "", 0, false,
       "A+ C+ "},
      {"a menu request while a menu popup is current waits, time untouched", "menu A; menu B", "A", "B", 1, false,
       "A+ "},
      {"a menu close opens the next menu request without touching time", "menu A; fin A; menu B; closeMenu A", "B", "",
       1, false, "A+ (menu A action) A- (closeMenu A action) B+ "},
      {"the menu hub's reset hides shown queued panels and forgets the current one",
       "menu A; fin A; closeMenu A; menu B; menu A; reset", "-", "", 1, false,
       "A+ (menu A action) A- (closeMenu A action) B+ A- "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelManager::InitPanels();
    LevelManager::IsLevelPlaying = false;
    // InitPanels leaves time alone, so a case that ended with an open popup would hand its pause
    // to the next one.
    e->Resume(engine::PauseReason::Popup);
    log.clear();
    // Otherwise a panel shown in an earlier case would be hidden by a later clean-all.
    for (auto& [id, p] : panels) p->isOpened = false;
    Run(c.script);
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(Queue(), c.queue);
    EXPECT_EQ(e->timeScale(), c.timeScale);
    EXPECT_EQ(LevelManager::IsLevelPlaying, c.playing);
    EXPECT_EQ(log, c.calls);
  }
}

TEST_F(PanelManagerTest, ForcedCloseUsesAHundredthOfASecond) {
  // The step asks for 0.5 s, which Close replaces because no panel is named.
  Run("play; req A; closeCurrent");
  EXPECT_FLOAT_EQ(panels["A"]->lastDisappearDuration, PanelManager::kForcedCloseDuration);
  EXPECT_FALSE(PanelManager::IsPanelOpen());
}

// An appear that ends at once and whose action closes the popup must leave the game running.
TEST_F(PanelManagerTest, AppearThatClosesItselfAtOnceRestoresPlay) {
  FakePanel* a = panels["A"];
  a->appearsAtOnce = true;
  LevelManager::IsLevelPlaying = true;
  // Everything happens inside this call: the request becomes current and pauses, the appear ends,
  // its action closes the panel, and the close finds it current and resumes.
  PanelManager::RequestQueue(a, [a] { PanelManager::ClosePanel(a); }, 0.5f);
  EXPECT_EQ(Current(), "-");
  EXPECT_FALSE(PanelManager::IsPanelOpen());
  EXPECT_EQ(e->timeScale(), 1);
  EXPECT_TRUE(LevelManager::IsLevelPlaying);
}

// A popup's close gives back only its own pause: the game stays still under an offline prompt
// or an interstitial that came up meanwhile.
TEST_F(PanelManagerTest, APopupClosingUnderAnotherPauseLeavesTheGameStill) {
  for (engine::PauseReason other : {engine::PauseReason::OfflinePrompt, engine::PauseReason::Ad}) {
    SCOPED_TRACE(std::string(engine::ToString(other)));
    PanelManager::InitPanels();
    Run("play; req A; fin A");
    // Two reasons now hold the game still; closing A gives back only one, so the scale stays 0.
    e->Pause(other);
    Run("close A");
    EXPECT_EQ(Current(), "-");
    EXPECT_EQ(e->timeScale(), 0);
    // Releasing the last reason restores the scale to 1, and lets the next round start unpaused.
    e->Resume(other);
    EXPECT_EQ(e->timeScale(), 1);
  }
}

// Requests whose panels went with their scene are dropped, and the next scene's reset never
// calls into them.
TEST_F(PanelManagerTest, SceneChangeDropsRequestsOfUnloadedPanels) {
  // Unlike A, B and C, these panels belong to the scene and are destroyed with it.
  e->RegisterScene("Old", [this](engine::Scene& s) {
    for (const char* id : {"X", "Y"}) {
      auto* p = s.CreateObject(id).AddComponent<FakePanel>();
      p->id = id;
      p->log = &log;
      panels[id] = p;
    }
  });
  e->RegisterScene("New", [](engine::Scene&) {});
  e->LoadSceneAsync("Old");
  // The load is asynchronous and needs some frames; the assertion below confirms it finished.
  e->RunFrames(5);
  ASSERT_TRUE(e->GetSceneByName("Old"));
  // A menu popup is current and another, shown before, waits.
  Run("menu X; fin X; closeMenu X; menu Y; menu X");
  // X waits here and was shown before, which is exactly the kind of request ResetPanels would hide
  // if it survived the unload.
  ASSERT_EQ(PanelManager::PanelQueue().size(), 1u);
  // The pointers dangle once the scene is gone.
  panels.erase("X");
  panels.erase("Y");
  // Emptied so that the final log check sees only calls made during or after the unload.
  log.clear();

  e->LoadSceneAsync("New");
  e->RunFrames(5);
  ASSERT_TRUE(e->GetSceneByName("New"));
  // Checked before ResetPanels, so the unload alone must have dropped both requests.
  EXPECT_TRUE(PanelManager::PanelQueue().empty());
  EXPECT_FALSE(PanelManager::CurrentPanel());
  EXPECT_FALSE(PanelManager::IsPanelOpen());
  PanelManager::ResetPanels();
  EXPECT_EQ(log, "");
  // The new scene's popups open normally.
  Run("menu A");
  EXPECT_EQ(Current(), "A");
}

}  // namespace
}  // namespace framework
