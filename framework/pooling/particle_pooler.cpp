/*
 * Hands out pooled effects already playing and can switch finished ones off by itself. Awake
 * builds the queues from `Pools`; HandOut activates and plays an effect, then may start a routine
 * that polls it until it has stopped.
 */
#include "framework/pooling/particle_pooler.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace framework {

using engine::GameObject;
using engine::ParticleSystem;

void ParticlePooler::Awake() {
  for (const auto& p : Pools) AddToPool(p.Tag, p.Template, p.Size);
}

ParticleSystem* ParticlePooler::Pooled(GameObject& made, const std::string& poolTag) {
  auto* ps = made.GetComponent<ParticleSystem>();
  if (!ps) engine::log::Error("ParticlePooler: the template of \"" + poolTag + "\" has no particle effect", name());
  return ps;
}

void ParticlePooler::NoPool(const std::string& poolTag) { engine::log::Info("\"" + poolTag + "\" tag doesn't exist!"); }

void ParticlePooler::HandOut(ParticleSystem& particle, const std::string& poolTag) {
  particle.gameObject().SetActive(true);
  particle.Play();
  // The first entry bearing the tag decides (a repeated tag was skipped when the pools were built).
  for (const auto& p : Pools)
    if (p.Tag == poolTag) {
      if (p.AutoDeactivate && !particle.main.loop && isActiveAndEnabled())
        StartRoutine(DeactivateWhenStopped(engine::Ref<ParticleSystem>(&particle)));
      break;
    }
}

engine::Routine ParticlePooler::DeactivateWhenStopped(engine::Ref<ParticleSystem> particle) {
  // Each wait is 2 to the power of the last: 0.5 s, then 1.41 s, then 2.67 s, so long effects are
  // checked ever less often.
  float delay = 0.5f;
  while (particle && particle->isPlaying()) {
    co_await engine::WaitSeconds(delay, engine::TimeStream::Real);
    // The effect may have been destroyed during the wait, so the Ref is tested again before use.
    if (!particle) co_return;
    if (particle->isStopped()) particle->gameObject().SetActive(false);
    delay = std::pow(2.f, delay);
  }
}

void ParticlePooler::ReAddToPool(const std::string& poolTag, ParticleSystem& particle) {
  // Indexing creates a queue if the tag has none yet.
  PoolDictionary[poolTag].emplace_back(&particle);
  particle.transform().SetParent(&transform(), true);
  particle.gameObject().SetActive(false);
}

}  // namespace framework
