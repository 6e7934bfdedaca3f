#pragma once
// Visual feedback for touches in the menus: a ripple at every tap (a pool of ten, reused
// round robin), a hand that squeezes while the pointer is down, a scrolling background and
// the splash screen's cycling loading text. None of them changes game state.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "engine/tween/animation_curve.h"

namespace engine {
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace framework {

// The ripple shader's inputs: the radius "_R" (0..1) and "_Color".
struct RippleMaterial {
  float R = 0;
  engine::Color Color = engine::Color::white();
};

class TapFeedback : public engine::Component {
 public:
  static engine::Color defaultColor;  // (0.94, 0.58, 0.34, 1)

  // The ripple's own copy, so ripples animate independently.
  RippleMaterial _material;
  float _animationTime = 0.4f;
  float _currentTime = 0;
  float _length = 300;
  engine::Color _color = defaultColor;
  engine::AnimationCurve _timeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Awake() override;
  void InitParticle(float animationTime, float length);
  void InitParticle(engine::Color color, const engine::AnimationCurve& curve, float animationTime, float length);
  // Places the ripple at a screen position, shows it and plays it once.
  void PlayParticle(engine::Vector2 position);

 private:
  void ResetMaterial();
  void ShowMaterial();
  engine::Routine Ripple();
  engine::RoutineHandle routine_;
};

class TapFeedbackController : public engine::Component {
 public:
  static constexpr int PoolSize = 10;

  float animationTime = 1;
  float size = 300;
  engine::AnimationCurve timeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Builds one ripple object (it must carry a TapFeedback); the default is a raw image
  // "tap_ripple" that takes no presses.
  engine::Prefab particleTemplate;
  std::uint8_t particleColor[4] = {240, 148, 87, 255};
  std::deque<TapFeedback*> particleQueue;
  std::vector<TapFeedback*> particleList;

  void Awake() override;
  void Update() override;
  void PlayParticle(engine::Vector2 position);
  // Initialises every ripple again with the current colour, curve, time and size.
  void UpdateParticles();

 private:
  engine::Color ParticleColor() const;
};

// Squeezes its transform to 0.75 while the primary pointer is held.
class HandInputController : public engine::Component {
 public:
  void Update() override;
};

// Scrolls a raw image's texture window by (xVel, yVel) texture widths per game second.
class BackgroundAnimation : public engine::Component {
 public:
  engine::ui::RawImage* backgroundRectTransform = nullptr;
  float xVel = 0;
  float yVel = 0;
  void Update() override;
};

class SplashLoadingScreen : public engine::Component {
 public:
  engine::ui::RawImage* gameIconAnimation = nullptr;
  engine::ui::Text* productNameText = nullptr;
  engine::ui::Text* loadingText = nullptr;
  std::vector<std::string> loadingTextArray = {"LOADING.", "LOADING..", "LOADING...", "LOADING"};
  int currentIndex = 0;

  void Awake() override;
  // Shows the "GameConfigs" icon and product name (upper case).
  void Setup();

 private:
  engine::Routine LoadingText();
};

}  // namespace framework
