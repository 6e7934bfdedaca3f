/*
 * Builds the canvases for tap ripples, the splash screen and the loading scene out of shared
 * pieces: a scaled canvas, a drifting background and a row of dots. Animated objects are switched
 * off while their children, components and fields are put in place, and switched on last, so that
 * order has to be kept when a piece is added.
 */
#include "scenes/screen_feedback.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/flow/loading_animations.h"
#include "framework/ui/tap_feedback.h"

namespace scenes {

using engine::GameObject;
using namespace engine::ui::build;

namespace {

constexpr int kRippleSortingOrder = 900;  // above every screen, below the developer panel

// Layout numbers in this file are in units of the 1080 by 1920 reference, not in screen pixels.
// The sorting order decides which canvas lies on top.
GameObject& ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& root = scene.CreateObject(name);
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetScaleMode(engine::ui::ScaleMode::Expand);
  canvas->SetSortingOrder(sortingOrder);
  return root;
}

// A background whose texture drifts slowly up and to the right.
void ScrollingBackground(GameObject& canvas) {
  GameObject& g = Fill(canvas, "Background");
  auto* image = g.AddComponent<engine::ui::RawImage>();
  image->SetTexture("splash_background");
  image->SetRaycastTarget(false);
  auto* scroll = g.AddComponent<framework::BackgroundAnimation>();
  scroll->backgroundRectTransform = image;
  scroll->xVel = 0.02f;
  scroll->yVel = 0.02f;
}

// A row of five dots that hop over each other, white on the left to orange on the right.
void HoppingDots(GameObject& parent, engine::Vector2 at) {
  GameObject& row = Rect(parent, "LoadingDots", {0.5f, 0.5f}, at, {400, 80});
  row.SetActive(false);  // the dots are its children before it is created
  for (int i = 0; i < 5; ++i) {
    // The five dots stand at x = -160, -80, 0, 80 and 160: centred on the row, with gaps of 30
    // between dots 50 wide.
    GameObject& dot = Rect(row, "Dot" + std::to_string(i), {0.5f, 0.5f}, {-160.f + 80.f * i, 0}, {50, 50});
    Picture(dot, "loading_dot", Presses::PassThrough);
  }
  auto* dots = row.AddComponent<framework::LoadingSphereAnimation>();
  dots->startColor = engine::Color::white();
  dots->endColor = {0.94f, 0.58f, 0.34f, 1};
  row.SetActive(true);
}

}  // namespace

void AddTapRipples(engine::Scene& scene) {
  GameObject& canvas = ScreenCanvas(scene, "TapFeedbackCanvas", kRippleSortingOrder);
  Fill(canvas, "TapFeedback").AddComponent<framework::TapFeedbackController>();
}

void AddSplashScreen(engine::Scene& scene) {
  GameObject& canvas = ScreenCanvas(scene, "SplashScreen", 0);
  ScrollingBackground(canvas);
  GameObject& holder = Fill(canvas, "SplashLoading");
  // Kept off until loadingText points at its label, so the component does not become active
  // without it.
  holder.SetActive(false);
  auto* splash = holder.AddComponent<framework::SplashLoadingScreen>();
  splash->loadingText = &Label(holder, "LoadingText", "", {0.5f, 0.5f}, {0, -300}, {600, 100}, 56);
  holder.SetActive(true);
  // The row's centre is 150 below the text's, which leaves both clear of each other.
  HoppingDots(canvas, {0, -450});
}

void BuildLoadingScene(engine::Scene& scene) {
  GameObject& canvas = ScreenCanvas(scene, "LoadingScreen", 0);
  ScrollingBackground(canvas);
  // Three pieces, then the pivot with its corner and the fourth piece (the animation's layout).
  GameObject& square = Rect(canvas, "LoadingSquare", {0.5f, 0.5f}, {0, 0}, {200, 200});
  square.SetActive(false);
  auto piece = [](GameObject& parent, const char* name, engine::Vector2 at) {
    Picture(Rect(parent, name, {0.5f, 0.5f}, at, {90, 90}), "loading_square", Presses::PassThrough);
  };
  // A piece 90 wide centred 50 from the middle reaches from 5 to 95, so neighbours are 10 apart
  // and all four fit the square of 200.
  piece(square, "TopRight", {50, 50});
  piece(square, "BottomRight", {50, -50});
  piece(square, "BottomLeft", {-50, -50});
  // The pivot has no size and sits at the square's centre, so offsets below it read as they do in
  // the square: (-50, 50) still puts the fourth piece top left, and turning the pivot swings that
  // piece around the centre.
  GameObject& pivot = Rect(square, framework::LoadingSquareAnimation::kPivot, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(pivot, framework::LoadingSquareAnimation::kCorner, {0.5f, 0.5f}, {-50, 50}, {0, 0});
  piece(pivot, "TopLeft", {-50, 50});
  auto* animation = square.AddComponent<framework::LoadingSquareAnimation>();
  animation->colors = {{0.94f, 0.58f, 0.34f, 1}, {0.25f, 0.6f, 1, 1}, {0.25f, 0.75f, 0.35f, 1}};
  square.SetActive(true);
  HoppingDots(canvas, {0, -250});
}

}  // namespace scenes
