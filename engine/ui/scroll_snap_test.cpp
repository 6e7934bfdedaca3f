/*
 * Runs a horizontal carousel of five pages, each 800 units apart, through a test engine and checks
 * where pages land and which changes are reported. The fixture starts it on page 2; the tests then
 * turn pages by calls or by simulated drags and let frames pass until the snap has settled.
 */
#include "engine/ui/scroll_snap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ScrollSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& c = e->CreateObject("Canvas");
    c.AddComponent<Canvas>();
    GameObject& view = CreateUIObject(c, "carousel");
    view.GetComponent<RectTransform>()->SetSizeDelta({800, 600});  // centred: x 140..940
    view.AddComponent<Image>();
    snap = view.AddComponent<ScrollSnap>();
    GameObject& content = CreateUIObject(view, "content");
    for (int i = 0; i < 5; ++i) CreateUIObject(content, "page" + std::to_string(i)).AddComponent<Image>();
    snap->SetContent(content.GetComponent<RectTransform>());
    // Set before the first step, so Start applies it and the listener below records nothing.
    snap->SetStartingPage(2);
    snap->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    e->Step();  // starts
  }
  // Layout pivots each page at its middle, so the position of its transform is its centre.
  float PageCentreX(int i) {
    return snap->content()->gameObject().children()[i]->transform().position().x;
  }
  test::TestEngine e;
  ScrollSnap* snap = nullptr;
  std::vector<int> changes;
};

TEST_F(ScrollSnapTest, StartsOnItsStartingPageCentred) {
  EXPECT_EQ(snap->pageCount(), 5);
  EXPECT_EQ(snap->currentPage(), 2);
  // The view spans 140 to 940, so its centre is 540, and the next page lies one spacing of 800
  // further on.
  EXPECT_NEAR(PageCentreX(2), 540, 1e-3f);
  EXPECT_NEAR(PageCentreX(3), 1340, 1e-3f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollSnapTest, NextAndPreviousAnimateOnRealTimeAndReportThePage) {
  // With game time stopped, the snap can finish only if it runs on unscaled time.
  e->SetGameTimeScale(0);
  snap->NextPage();
  EXPECT_EQ(snap->targetPage(), 3);
  EXPECT_TRUE(e->RunUntil([&] { return !snap->isSnapping(); }, 120));
  EXPECT_EQ(snap->currentPage(), 3);
  EXPECT_NEAR(PageCentreX(3), 540, 1e-3f);
  EXPECT_EQ(changes, (std::vector<int>{3}));
  // The second call counts from the target the first one set: 3, then 2, then 1.
  snap->PreviousPage();
  snap->PreviousPage();
  e->RunUntil([&] { return !snap->isSnapping(); }, 120);
  EXPECT_EQ(snap->currentPage(), 1);
  snap->GoToPage(99, SnapMotion::Instant);
  EXPECT_EQ(snap->currentPage(), 4);
  EXPECT_EQ(changes.back(), 4);
}

TEST_F(ScrollSnapTest, ReleaseSnapsToTheNearestOrTheSwipedPage) {
  auto& in = Input::Of(*e);
  // 100 / 800 = 0.125, below the default threshold of 0.15.
  in.Drag({540, 900}, {540 - 100, 900}, 4);  // an eighth of a page: not enough
  e->RunFrames(60);
  EXPECT_EQ(snap->currentPage(), 2);
  EXPECT_NEAR(PageCentreX(2), 540, 1e-3f);
  in.Drag({540, 900}, {540 - 200, 900}, 4);  // a quarter: past the swipe threshold
  e->RunFrames(60);
  EXPECT_EQ(snap->currentPage(), 3);
  // 1400 / 800 = 1.75 pages back from page 3 leaves the view at 1.25, which rounds to page 1.
  in.Drag({540, 900}, {540 + 1400, 900}, 4);  // nearly two pages back
  e->RunFrames(60);
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_NEAR(PageCentreX(1), 540, 1e-3f);
}

}  // namespace
