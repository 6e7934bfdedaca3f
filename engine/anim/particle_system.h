#pragma once
// A particle effect as a state holder: it "plays" for its duration (game time, or real time
// when told), emits while it plays, keeps its last particles alive for their lifetime, then
// stops and applies its stop action. Nothing is simulated per particle.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 0;  // how long the last particles outlive the emission
    float startDelay = 0;
    Color startColor = Color::white();
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    float rateOverTimeMultiplier = 1;
  };
  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped || state_ == State::Lingering; }
  bool isEmitting() const;
  // Playing, paused with particles, or still showing its last particles.
  bool IsAlive(bool withChildren = true) const;
  float time() const { return static_cast<float>(time_); }  // seconds into the current cycle
  int playCount() const { return playCount_; }               // how often it was started

  // Raised when it stops by itself with the Callback stop action.
  Event<ParticleSystem&> stopped;

  // Steps the effect by the given seconds (before simulation speed); Update calls it.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused, Lingering };
  void Finish();
  template <class F>
  void ForEach(bool withChildren, F fn);

  State state_ = State::Stopped;
  State pausedFrom_ = State::Playing;
  double time_ = 0;    // since play, emission and delay included
  double linger_ = 0;  // lingering time left
  int playCount_ = 0;
};

}  // namespace engine
