#include "battle_ui/guidance/path_ftue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle_ui/guidance/ftue_ui.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/tap_feedback.h"
#include "framework/ui/ui_manager.h"

namespace battle_ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

struct Spot {
  Vector2 pos;
  bool press = false;
  float speed = 300;
};

// A canvas with a hand and one target rectangle per spot; the path starts enabled unless told.
struct PathWorld {
  engine::test::TestEngine e;
  GameObject* canvas = nullptr;
  RectTransform* hand = nullptr;
  PathFtue* path = nullptr;

  explicit PathWorld(const std::vector<Spot>& spots, bool looped = false, bool enabled = true) {
    canvas = &e->CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    hand = &engine::ui::EnsureRectTransform(engine::ui::CreateUIObject(*canvas, "Hand"));
    GameObject& holder = engine::ui::CreateUIObject(*canvas, "Path");
    holder.SetActive(false);
    path = holder.AddComponent<PathFtue>();
    path->handT = hand;
    path->isLooped = looped;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      GameObject& t = engine::ui::CreateUIObject(*canvas, "Spot" + std::to_string(i));
      t.GetComponent<RectTransform>()->SetAnchoredPosition(spots[i].pos);
      PathPoint p;
      p.target = &t;
      p.shouldFingerPress = spots[i].press;
      p.handSpeed = spots[i].speed;
      path->points.push_back(p);
    }
    if (enabled) holder.SetActive(true);
  }
  Vector2 At() const { return hand->anchoredPosition(); }
  float ZRotation() const {
    float z = hand->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

bool Near(Vector2 a, Vector2 b, float eps = 0.5f) { return Vector2::Distance(a, b) < eps; }

TEST(PathFtueTest, PressesOnArrivingStaysPressedAndReleasesWhereTheFlagsSay) {
  // Flags false, true, true, false; 300 units at 300 per second between neighbours.
  PathWorld w({{{0, 0}}, {{300, 0}, true}, {{300, 300}, true}, {{0, 300}}});
  struct Change {
    bool pressed;
    Vector2 at;
  };
  std::vector<Change> changes;
  bool last = false;
  for (int f = 0; f < 60 * 8; ++f) {
    // The flag turns when the wait at a point ends, and the next move starts in that frame.
    const Vector2 before = w.At();
    w.e->Step();
    if (w.path->IsPressed() != last) {
      last = w.path->IsPressed();
      changes.push_back({last, before});
    }
  }
  // Two laps (3.5 s each, and the jump back) in eight seconds: each presses at the second
  // point and releases at the fourth.
  ASSERT_GE(changes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(changes[i].pressed, i % 2 == 0) << i;
    EXPECT_TRUE(Near(changes[i].at, i % 2 == 0 ? Vector2{300, 0} : Vector2{0, 300})) << i;
  }
}

TEST(PathFtueTest, PressedHandTurnsAndTheReleaseTurnsItBack) {
  // Arrivals at 1, 2.3 and 3.3 s: the turn (0.4 s) after the first, the release (0.2 s) after the last.
  PathWorld w({{{0, 0}}, {{300, 0}, true}, {{600, 0}, true}, {{900, 0}}});
  w.e->RunFrames(100);
  EXPECT_NEAR(w.ZRotation(), 15, 0.5f);
  EXPECT_NEAR(w.hand->transform().localEulerAngles().x, 30, 0.5f);
  EXPECT_TRUE(w.path->IsPressed());
  w.e->RunFrames(50);  // at the third point: still pressed
  EXPECT_NEAR(w.ZRotation(), 15, 0.5f);
  w.e->RunFrames(80);
  EXPECT_NEAR(w.ZRotation(), 0, 0.5f);
  EXPECT_FALSE(w.path->IsPressed());
}

// The largest distance the hand covers in one frame over a few laps.
float LargestStep(PathWorld& w, int frames) {
  float largest = 0;
  Vector2 before = w.At();
  for (int f = 0; f < frames; ++f) {
    w.e->Step();
    largest = std::max(largest, Vector2::Distance(before, w.At()));
    before = w.At();
  }
  return largest;
}

TEST(PathFtueTest, WithoutLoopTheHandJumpsBackToTheFirstPointWithLoopItWalksThere) {
  const std::vector<Spot> spots{{{0, 0}}, {{600, 0}}};
  PathWorld jumping(spots, /*looped=*/false);
  EXPECT_GT(LargestStep(jumping, 60 * 5), 550);

  PathWorld walking(spots, /*looped=*/true);
  EXPECT_LT(LargestStep(walking, 60 * 5), 300.f / 60 * 3);  // the ease starts at twice the mean
  EXPECT_LT(walking.At().x, 600);
}

TEST(PathFtueTest, APointWhereTheHandStandsTakesNoTime) {
  PathWorld w({{{0, 0}}, {{300, 0}}});
  w.e->Step();
  engine::RoutineHandle move = w.path->StartRoutine(w.path->MovePosition(w.At(), 300));
  EXPECT_FALSE(move.Running());
  // A lap whose points all stand where the hand is and never press does not hold the frame.
  PathWorld still({{{50, 50}}, {{50, 50}}});
  still.e->RunFrames(10);
  EXPECT_TRUE(Near(still.At(), {50, 50}));
}

TEST(PathFtueTest, NoPointsOrASpeedOfZeroNeitherCrashNorStall) {
  engine::log::Capture capture;
  PathWorld empty({});
  empty.e->RunFrames(30);
  empty.path->gameObject().SetActive(false);
  empty.path->gameObject().SetActive(true);
  empty.e->RunFrames(5);
  EXPECT_TRUE(capture.Contains("PathFtue: no points"));

  // A speed of 0 puts the hand on its point at once instead of waiting forever, and the
  // path goes on: two laps of 4/3 s in three seconds, each ending in a jump back.
  PathWorld still({{{0, 0}}, {{400, 0}, false, 0}, {{400, 400}}});
  int jumpsBack = 0;
  float lastY = still.At().y;
  for (int f = 0; f < 60 * 3; ++f) {
    still.e->Step();
    if (lastY - still.At().y > 300) ++jumpsBack;
    lastY = still.At().y;
  }
  EXPECT_EQ(jumpsBack, 2);
}

TEST(PathFtueTest, RunsOnRealTimeAndDisablingResetsTheHand) {
  PathWorld w({{{0, 0}}, {{300, 0}, true}, {{300, 300}}});
  w.e->SetGameTimeScale(0);
  w.e->RunFrames(60 + 45);
  EXPECT_TRUE(w.path->IsPressed());
  EXPECT_GT(std::abs(w.ZRotation()), 5);

  w.path->gameObject().SetActive(false);
  EXPECT_TRUE(Near(w.At(), {0, 0}));
  EXPECT_NEAR(w.ZRotation(), 0, 1e-3);
  w.e->RunFrames(30);
  EXPECT_TRUE(Near(w.At(), {0, 0}));  // nothing moves it on: its tweens and routine ended
  EXPECT_FALSE(w.path->IsPressed());
}

TEST(PathFtueTest, ATapWithItsParticleRipplesAtTheHand) {
  PathWorld w({{{0, 0}}}, false, false);
  auto* ripples = w.canvas->CreateChild("Ripples").AddComponent<framework::TapFeedbackController>();
  w.path->gameObject().SetActive(true);
  EXPECT_EQ(w.path->_tapFeedbackController.Get(), ripples);
  w.hand->SetAnchoredPosition({120, 80});
  w.e->Step();
  w.path->StartRoutine(w.path->Tap(0.4f, true));
  w.e->RunFrames(20);  // the 0.3 s wait
  framework::TapFeedback* first = ripples->particleList[0];
  ASSERT_TRUE(first->gameObject().activeSelf());
  const engine::Vector3 hand = w.hand->transform().position();
  EXPECT_NEAR(first->transform().position().x, hand.x, 1e-3);
  EXPECT_NEAR(first->transform().position().y, hand.y, 1e-3);
}

TEST(FtueUITest, ShowsAndHidesItsOverlaysAndTheMenuHubHandsItOut) {
  engine::test::TestEngine e;
  GameObject& hub = e->CreateObject("Hub");
  auto* manager = hub.AddComponent<framework::UIManager>();
  GameObject& holder = hub.CreateChild("FtueUI");
  holder.SetActive(false);
  std::vector<GameObject*> overlays;
  for (const char* name : {FtueUI::kJoystick, FtueUI::kPathDragDrop}) {
    overlays.push_back(&holder.CreateChild(name));
    overlays.back()->SetActive(false);
  }
  auto* ftue = holder.AddComponent<FtueUI>();
  holder.SetActive(true);
  EXPECT_EQ(manager->FtueUI(), ftue);
  EXPECT_EQ(FtueUI::Instance(), ftue);

  ftue->JoystickFtue(true);
  ftue->DragDropFtue(true);
  EXPECT_TRUE(overlays[0]->activeSelf());
  EXPECT_TRUE(overlays[1]->activeSelf());
  ftue->JoystickFtue(false);
  EXPECT_FALSE(overlays[0]->activeSelf());
  engine::log::Capture capture;
  ftue->DragFtue(true);  // not authored here
  EXPECT_TRUE(capture.Contains("no overlay named DragFtue"));
}

}  // namespace
}  // namespace battle_ui
