/*
 * Runs each effect as a small state machine driven by Update, which passes scaled or unscaled
 * frame time to Simulate. Play starts the clock, Stop moves a running effect to Lingering or
 * straight to Finish, and Simulate calls Finish once the time has run out. Finish is where the
 * stop action is applied, while OnDisable resets the state without it. Play, Stop, Pause and Clear
 * go through ForEach, so a call on a parent can reach the whole subtree.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  // Children first found, self included; a system that destroys its object mid-walk is safe.
  std::vector<Ref<ParticleSystem>> list;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) list.emplace_back(p);
  for (auto& r : list)
    if (ParticleSystem* p = r.Get()) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing) return;
    if (p.state_ == State::Paused) {
      // Resuming goes back to Playing or Lingering as it was when paused; the clocks are kept and
      // the play count does not rise.
      p.state_ = p.pausedFrom_;
      return;
    }
    p.state_ = State::Playing;
    p.time_ = 0;
    p.linger_ = 0;
    ++p.playCount_;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    if (p.state_ == State::Stopped) return;
    // With no particle lifetime there is nothing to linger for, so even StopEmitting finishes at
    // once and runs the stop action inside this call.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || p.main.startLifetime <= 0) {
      p.Finish();
      return;
    }
    if (p.state_ == State::Playing || p.state_ == State::Paused) {
      p.state_ = State::Lingering;
      p.linger_ = p.main.startLifetime;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Playing || p.state_ == State::Lingering) {
      p.pausedFrom_ = p.state_;
      p.state_ = State::Paused;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  // Clearing removes the particles that outlive the emission; a playing effect keeps playing.
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Lingering) p.Finish();
  });
}

bool ParticleSystem::isEmitting() const {
  if (state_ != State::Playing || !emission.enabled) return false;
  if (time_ < main.startDelay) return false;
  return main.loop || time_ < main.startDelay + main.duration;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (state_ != State::Stopped) return true;
  if (!withChildren) return false;
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (p != this && p->state_ != State::Stopped) return true;
  return false;
}

void ParticleSystem::Finish() {
  // The state and clocks are reset before the stop action, so a callback that calls Play again
  // starts from a stopped effect and keeps its new state. The early return keeps the action from
  // running twice for one run.
  bool wasRunning = state_ != State::Stopped;
  state_ = State::Stopped;
  time_ = 0;
  linger_ = 0;
  if (!wasRunning) return;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleSystemStopAction::Destroy: engine().Destroy(&gameObject()); break;
    case ParticleSystemStopAction::Callback: stopped.Raise(*this); break;
  }
}

void ParticleSystem::Simulate(float seconds) {
  double d = std::max(0.0, static_cast<double>(seconds) * main.simulationSpeed);
  if (state_ == State::Playing) {
    time_ += d;
    // A one-shot stays Playing until its last particles are gone: delay 1, duration 5 and lifetime
    // 0.5 end it at 6.5, though isEmitting turns false at 6.
    double end = main.startDelay + main.duration + std::max(0.f, main.startLifetime);
    if (!main.loop && time_ >= end) Finish();
  } else if (state_ == State::Lingering) {
    linger_ -= d;
    if (linger_ <= 0) Finish();
  }
}

void ParticleSystem::OnEnable() {
  // Plays itself alone, because child systems have their own OnEnable and playOnAwake.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // A switched-off effect loses its particles without running its stop action.
  state_ = State::Stopped;
  time_ = 0;
  linger_ = 0;
}

void ParticleSystem::Update() {
  const Time& t = engine().time();
  Simulate(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace engine
