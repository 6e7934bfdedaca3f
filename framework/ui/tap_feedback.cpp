/*
 * Shows a ripple where the pointer goes down while no level is playing, and holds a few small
 * screen effects. The controller builds a fixed pool of ripples, hands each its settings and
 * replays them in turn; a ripple then runs its own routine, which sets size and fade each frame
 * and finally hides the object. The other classes stand alone: a hand that shrinks while pressed,
 * a scrolling background, and a splash screen that cycles its loading texts.
 */
#include "framework/ui/tap_feedback.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/flow/game_configs_so.h"
#include "framework/flow/level_manager.h"
#include "framework/time/better_wait_for_seconds.h"

namespace framework {

engine::Color TapFeedback::defaultColor{0.94f, 0.58f, 0.34f, 1};

namespace {
// Repeats the initial value above, so the two must be changed together.
void ResetDefaultColor() { TapFeedback::defaultColor = engine::Color{0.94f, 0.58f, 0.34f, 1}; }
ENGINE_STATIC_RESET(ResetDefaultColor);
}  // namespace

void TapFeedback::Awake() {
  _timeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  _color = defaultColor;
  ResetMaterial();
}

void TapFeedback::ResetMaterial() {
  // Zero size, so nothing shows until a ripple runs.
  _material.R = 0;
  _material.Color = _color;
  ShowMaterial();
}

// The window has no ripple shader: it draws the ripple as its picture grown to "_R" of its
// size and faded by as much.
void TapFeedback::ShowMaterial() {
  if (auto* image = gameObject().GetComponent<engine::ui::RawImage>()) {
    // Starts from the stored colour rather than the image's own, so the fade does not build up
    // from frame to frame. At R 0.25 the picture has a quarter of its size and 0.75 of its alpha;
    // at R 1 it has full size and is fully transparent.
    engine::Color c = _material.Color;
    c.a *= 1 - _material.R;
    image->SetColor(c);
  }
  transform().SetLocalScale({_material.R, _material.R, 1});
}

void TapFeedback::InitParticle(float animationTime, float length) {
  _animationTime = animationTime;
  _length = length;
  if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({length, length});
  ResetMaterial();
}

void TapFeedback::InitParticle(engine::Color color, const engine::AnimationCurve& curve, float animationTime,
                               float length) {
  // Stored first, because the shorter overload ends by drawing with this colour.
  _color = color;
  _timeCurve = curve;
  InitParticle(animationTime, length);
}

void TapFeedback::PlayParticle(engine::Vector2 position) {
  gameObject().transform().SetPosition({position.x, position.y, 0});
  gameObject().SetActive(true);
  // A ripple replayed before it ended starts over from the new place.
  routine_.Kill();
  // A killed routine never reaches its own reset, so the time is cleared here.
  _currentTime = 0;
  routine_ = StartRoutine(Ripple());
}

engine::Routine TapFeedback::Ripple() {
  // A zero duration skips the loop, and the object is hidden again at once.
  while (_currentTime < _animationTime) {
    // Added before drawing, so the last step can pass the end: 0.375 s of a 0.3 s ripple gives the
    // curve 1.25.
    _currentTime += engine().time().deltaTime;
    _material.R = _timeCurve.Evaluate(_animationTime > 0 ? _currentTime / _animationTime : 1);
    ShowMaterial();
    co_await engine::NextFrame();
  }
  _currentTime = 0;
  _material.R = 0;
  ShowMaterial();
  gameObject().SetActive(false);
}

engine::Color TapFeedbackController::ParticleColor() const {
  // Maps 0 to 255 onto 0 to 1, e.g. 51 to 0.2; the float divisor keeps the fraction.
  return {particleColor[0] / 255.f, particleColor[1] / 255.f, particleColor[2] / 255.f, particleColor[3] / 255.f};
}

void TapFeedbackController::Awake() {
  for (int i = 0; i < PoolSize; ++i) {
    engine::Prefab prefab = particleTemplate ? particleTemplate : [](engine::GameObject& o) {
      o.AddComponent<engine::ui::RectTransform>();
      auto* image = o.AddComponent<engine::ui::RawImage>();
      image->SetTexture("tap_ripple");
      image->SetRaycastTarget(false);  // a ripple over a button must not take its press
      o.AddComponent<TapFeedback>();
    };
    auto& object = engine().Instantiate(prefab, &gameObject(), "TapFeedback");
    auto* ripple = object.GetComponent<TapFeedback>();
    // A scene's own template may lack the component.
    if (!ripple) ripple = object.AddComponent<TapFeedback>();
    object.SetActive(false);
    ripple->InitParticle(ParticleColor(), timeCurve, animationTime, size);
    particleQueue.push_back(ripple);
    // The same ripples sit in both containers: the queue decides who plays next, the list is for
    // updating settings.
    particleList.push_back(ripple);
  }
}

void TapFeedbackController::Update() {
  auto& input = engine::ui::Input::Of(engine());
  // Taps during play get no ripple.
  if (input.GetPointerDown() && !LevelManager::IsLevelPlaying) PlayParticle(input.pointerPosition());
}

void TapFeedbackController::PlayParticle(engine::Vector2 position) {
  if (particleQueue.empty()) return;
  TapFeedback* ripple = particleQueue.front();
  particleQueue.pop_front();
  ripple->PlayParticle(position);
  // Back in line at once, even while still playing. After PoolSize taps the next one takes the
  // ripple that started longest ago and restarts it.
  particleQueue.push_back(ripple);
}

void TapFeedbackController::UpdateParticles() {
  for (TapFeedback* ripple : particleList) ripple->InitParticle(ParticleColor(), timeCurve, animationTime, size);
}

void HandInputController::Update() {
  auto& input = engine::ui::Input::Of(engine());
  auto& t = gameObject().transform();
  if (input.GetPointerDown()) {
    // Ends a tween still running, so that press and release do not both drive the scale.
    engine::CompleteTweens(t);
    engine::Scale(t, 0.75f, 0.25f);
  } else if (input.GetPointerUp()) {
    engine::CompleteTweens(t);
    engine::Scale(t, 1.f, 0.25f);
  }
}

void BackgroundAnimation::Update() {
  if (!backgroundRectTransform) return;
  engine::Rect r = backgroundRectTransform->uvRect();
  const float dt = engine().time().deltaTime;
  // Scaled by frame time, so the speed is per second whatever the frame rate.
  r.x += xVel * dt;
  r.y += yVel * dt;
  backgroundRectTransform->SetUvRect(r);
}

void SplashLoadingScreen::Awake() {
  currentIndex = 0;
  if (loadingText && !loadingTextArray.empty()) loadingText->SetText(loadingTextArray[0]);
  // The routine waits first, so text 0 stays for half a second before text 1.
  StartRoutine(LoadingText());
}

void SplashLoadingScreen::Setup() {
  auto configs = GameConfigsSO::GetGameConfigsSO();
  if (!configs) return;
  if (gameIconAnimation) gameIconAnimation->SetTexture(configs->icon);
  std::string name = configs->productName;
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  if (productNameText) productNameText->SetText(name);
}

engine::Routine SplashLoadingScreen::LoadingText() {
  while (true) {
    // The wait precedes the empty check; the other way round, an empty array would loop forever
    // without yielding.
    co_await engine::WaitFor(BetterWaitForSeconds::Wait(0.5f));
    if (loadingTextArray.empty()) continue;
    // Wraps around: three texts give 0, 1, 2, 0. The check above also prevents a division by zero.
    currentIndex = (currentIndex + 1) % static_cast<int>(loadingTextArray.size());
    if (loadingText) loadingText->SetText(loadingTextArray[currentIndex]);
  }
}

}  // namespace framework
