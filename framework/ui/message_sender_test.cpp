/*
 * The toast tests share a fixture with three boxes, a 2000-unit-high screen and a linear curve,
 * which makes positions easy to work out from the frame count at 1/60 s a frame. The remaining
 * tests cover the ray blocker's enable and disable calls, and how the UI manager looks up its
 * pieces and affects a popup requested before its first frame. They build their own small scenes.
 */
#include "framework/ui/message_sender.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/i_alpha_group.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"

namespace framework {
namespace {

// Stands in for the fading group on a toast box and records what it is told.
class RecordingAlphaGroup : public engine::Component, public IAlphaGroup {
 public:
  void SetAlpha(float value) override { values.push_back(value); }
  std::vector<float> values;
};

// Boxes 0 to 2 are children of the sender's object, and boxes[i] is the same box as
// messageHolders[i].
class MessageSenderTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  MessageSender* sender = nullptr;
  std::vector<engine::GameObject*> boxes;

  void SetUp() override {
    e->screenHeight = 2000;
    engine::GameObject& hub = e->CreateObject("Toasts");
    sender = hub.AddComponent<MessageSender>();
    sender->scaleUpDuration = 0.5f;
    sender->alphaDuration = 0.5f;
    sender->waitTime = 1;
    // With a straight line the height is proportional to elapsed time: the target is a quarter of
    // 2000, so 500 after 0.5 s.
    sender->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& box = engine::ui::CreateUIObject(hub, "Box" + std::to_string(i));
      box.AddComponent<RecordingAlphaGroup>();
      engine::ui::CreateUIObject(box, "Label").AddComponent<engine::ui::Text>();
      // Boxes start hidden, so an active box shows that a message reached it.
      box.SetActive(false);
      sender->messageHolders.push_back(box.GetComponent<engine::ui::RectTransform>());
      boxes.push_back(&box);
    }
  }
  engine::ui::RectTransform& Rect(int i) { return *boxes[i]->GetComponent<engine::ui::RectTransform>(); }
  // The flag makes the search include inactive objects, so the text can be read from a hidden box
  // as well.
  std::string TextOf(int i) { return boxes[i]->GetComponentInChildren<engine::ui::Text>(true)->text(); }
};

TEST_F(MessageSenderTest, AToastRisesAQuarterOfTheScreenOnRealTimeWhileTheGameIsPaused) {
  e->SetGameTimeScale(0);  // a popup holds the game
  sender->SpawnMessage("Ad Is Not Ready");
  EXPECT_TRUE(boxes[0]->activeSelf());
  EXPECT_EQ(TextOf(0), "Ad Is Not Ready");
  e->RunFrames(15);  // half-way up
  // 15 frames are 0.25 s, half the rise, so about 250. One frame moves the box by about 17, which
  // the tolerance of 20 absorbs.
  EXPECT_NEAR(Rect(0).anchoredPosition().y, 250, 20);
  // 35 frames in all are 0.58 s: the rise is over and the box is in its one-second wait.
  e->RunFrames(20);
  EXPECT_NEAR(Rect(0).anchoredPosition().y, 500, 0.01);
  EXPECT_NEAR(Rect(0).transform().localScale().x, 1, 1e-5);

  // Then it waits, fades to nothing and hides itself.
  e->RunUntil([&] { return !boxes[0]->activeSelf(); }, 200);
  EXPECT_FALSE(boxes[0]->activeSelf());
  // Rise, wait and fade add up to 2 s of unscaled time, although game time stands still
  // throughout.
  EXPECT_NEAR(e->time().unscaledTime, 0.5 + 1 + 0.5, 0.1);
  const auto& alphas = boxes[0]->GetComponent<RecordingAlphaGroup>()->values;
  ASSERT_FALSE(alphas.empty());
  EXPECT_FLOAT_EQ(alphas.back(), 0);
}

TEST_F(MessageSenderTest, TheFourthOfFourMessagesRestartsTheFirstBox) {
  for (const char* m : {"one", "two", "three"}) sender->SpawnMessage(m);
  // 20 frames are 0.33 s of a 0.5 s rise, so the scale is near 0.67 and the restart below has
  // something to reset.
  e->RunFrames(20);
  EXPECT_GT(Rect(0).transform().localScale().x, 0.5f);
  sender->SpawnMessage("four");
  EXPECT_EQ(TextOf(0), "four");
  EXPECT_EQ(TextOf(1), "two");
  EXPECT_EQ(Rect(0).transform().localScale().x, 0);
  EXPECT_EQ(Rect(0).anchoredPosition().y, 0);
  // The cursor went 0, 1, 2, 0 and now stands at 1, the box after the one reused.
  EXPECT_EQ(sender->cursor, 1);
  // Only the restarted routine moves the first box now.
  e->RunFrames(3);
  // Three frames of a fresh rise give about 50 at most. The first routine, had it survived, would
  // be near 380 by now.
  EXPECT_LT(Rect(0).anchoredPosition().y, 100);
}

TEST(RayBlocker, OneDisableUndoesAnyNumberOfEnables) {
  engine::test::TestEngine e;
  engine::GameObject& root = e->CreateObject("Blocker");
  auto* group = root.AddComponent<engine::ui::CanvasGroup>();
  engine::GameObject& blocker = engine::ui::CreateUIObject(root, "Transparent");
  auto* image = blocker.AddComponent<engine::ui::Image>();
  image->SetRaycastTarget(false);
  auto* ray = root.AddComponent<RayBlocker>();
  ray->transparentRayBlocker = blocker.GetComponent<engine::ui::RectTransform>();
  ray->_images = {image};
  ray->_canvasGroup = group;
  ray->Awake();  // the scene settings are set after the component was created
  EXPECT_TRUE(image->raycastTarget());
  EXPECT_FALSE(blocker.activeSelf());

  ray->EnableTransparentRay();
  // The second call is the point of the test: a blocker that counted its enables would still block
  // after the single disable below.
  ray->EnableTransparentRay();
  EXPECT_TRUE(ray->IsBlocking());
  EXPECT_TRUE(group->blocksRaycasts());
  ray->DisableTransparentRay();
  EXPECT_FALSE(ray->IsBlocking());
  EXPECT_FALSE(group->blocksRaycasts());
}

// Empty marker types: PieceA is placed in the hub's child and PieceB nowhere, so a lookup for
// PieceB has to come back null.
struct PieceA : engine::Component {};
struct PieceB : engine::Component {};

// A menu popup that appears at once.
struct MenuPopup : engine::Component, IPanel {
  bool opened = false, canClick = false;
  void Appear(std::function<void()> onComplete, float, engine::Ease) override {
    opened = true;
    // Completion is reported inside the call itself, so no frames are needed for the popup to
    // count as open.
    if (onComplete) onComplete();
  }
  void Disappear(std::function<void()> onComplete, float, engine::Ease) override {
    if (onComplete) onComplete();
  }
  void Exit() override {}
  // Each popup is its own identity, so two instances never match as the same request.
  IPanel* PanelType() const override { return const_cast<MenuPopup*>(this); }
  bool CanClick() const override { return canClick; }
  void SetCanClick(bool v) override { canClick = v; }
  bool IsOpened() const override { return opened; }
  void SetIsOpened(bool v) override { opened = v; }
};

TEST(UIManager, FindsItsPiecesAmongInactiveChildrenOnceAndSaysWhatIsMissing) {
  engine::test::TestEngine e;
  engine::GameObject& hub = e->CreateObject("Hub");
  auto* ui = hub.AddComponent<UIManager>();
  engine::GameObject& child = hub.CreateChild("Counter");
  auto* piece = child.AddComponent<PieceA>();
  // Hidden before the first lookup, so the search has to include inactive children.
  child.SetActive(false);
  engine::log::Capture capture;
  EXPECT_EQ(ui->CurrencyUI<PieceA>(), piece);
  EXPECT_EQ(ui->FtueUI<PieceB>(), nullptr);
  EXPECT_TRUE(capture.Contains("FtueUI missing !"));
  // This missing piece gives null without a log line, unlike the one above.
  EXPECT_EQ(ui->PiggyBank<PieceB>(), nullptr);
  EXPECT_FALSE(capture.Contains("PiggyBank"));

  // Starting the menu leaves no popup current, not even one opened before it started.
  auto* popup = e->CreateObject("Popup").AddComponent<MenuPopup>();
  PanelManager::RequestQueueMainMenu(popup, nullptr, 0.5f);
  ASSERT_NE(PanelManager::CurrentPanel(), nullptr);
  ASSERT_TRUE(PanelManager::IsPanelOpen());
  // No frame has run since the hub was created, so this is the first one the manager sees.
  e->Step();
  EXPECT_EQ(framework::PanelManager::CurrentPanel(), nullptr);
  EXPECT_FALSE(framework::PanelManager::IsPanelOpen());
}

}  // namespace
}  // namespace framework
