/*
 * Moves the trail object after the weapon's tip with a spring, then sets the trail's length from
 * the spring's own speed. The velocity member carries the motion from one frame to the next, so
 * each update depends on the last.
 */
#include "battle/trail_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace battle {

namespace {

// Critically damped spring toward the target, with no speed limit (the usual game-engine
// smooth damp).
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity, float smoothTime,
                           float dt) {
  // The floor keeps the division below from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates e^-x without calling exp: a smoothTime of 0.3 at 60 frames a second gives x =
  // 0.111 and a factor of about 0.895.
  const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector3 change = current - target;
  const engine::Vector3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * exp;
  engine::Vector3 out = target + (change + temp) * exp;
  // No overshoot past the target.
  if (engine::Vector3::Dot(target - current, out - target) > 0) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : engine::Vector3{};
  }
  return out;
}

}  // namespace

float TrailHelper::TrailTimeFor(float speed) const {
  // Equal bounds would divide by zero, so they give tarMin. With the defaults, speed 11.5 is
  // halfway from 8 to 15 and gives 0.25.
  const float t = refMin == refMax ? 0.f : std::clamp((speed - refMin) / (refMax - refMin), 0.f, 1.f);
  return tarMin + (tarMax - tarMin) * t;
}

void TrailHelper::Start() {
  transform().SetParent(nullptr, true);
  transform().SetLocalScale(engine::Vector3::one());
}

void TrailHelper::Update() {
  engine::GameObject* tip = tipObject.Get();
  engine::TrailRenderer* trail = trailBase.Get();
  if (!tip || !trail) return;
  const float dt = engine().time().deltaTime;
  // This call also updates velocity, which the next line reads, so the order matters.
  transform().SetPosition(SmoothDamp(transform().position(), tip->transform().position(), velocity, smoothTime, dt));
  trail->time = TrailTimeFor(velocity.Magnitude());
}

}  // namespace battle
