#include "framework/pooling/particle_pooler.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace framework {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ParticlePooler::Awake() {
  for (const auto& p : Pools) AddToPool(p.Tag, p.Template, p.Size);
}

void ParticlePooler::AddToPool(const std::string& poolTag, const engine::Prefab& templ, int count) {
  if (PoolDictionary.count(poolTag)) {
    engine::log::Warning(gameObject().name() + ": \"" + poolTag + "\" Tag has already exists! Skipped.");
    return;
  }
  auto& queue = PoolDictionary[poolTag];
  for (int i = 0; i < count; ++i) {
    GameObject& g = engine().Instantiate(templ, &gameObject(), poolTag);
    g.SetActive(false);
    auto* ps = g.GetComponent<ParticleSystem>();
    if (!ps) {
      engine::log::Error("ParticlePooler: the template of \"" + poolTag + "\" has no particle effect", name());
      continue;
    }
    queue.emplace_back(ps);
  }
}

ParticleSystem* ParticlePooler::SpawnFromPool(const std::string& poolTag) {
  auto it = PoolDictionary.find(poolTag);
  if (it == PoolDictionary.end()) {
    engine::log::Info("\"" + poolTag + "\" tag doesn't exist!");
    return nullptr;
  }
  auto& queue = it->second;
  while (!queue.empty() && !queue.front()) queue.pop_front();
  if (queue.empty()) return nullptr;
  engine::Ref<ParticleSystem> ps = queue.front();
  queue.pop_front();
  ps->gameObject().SetActive(true);
  ps->Play();
  queue.push_back(ps);
  // The first entry bearing the tag decides (a repeated tag was skipped when the pools were built).
  for (const auto& p : Pools)
    if (p.Tag == poolTag) {
      if (p.AutoDeactivate && !ps->main.loop && isActiveAndEnabled()) StartRoutine(DeactivateWhenStopped(ps));
      break;
    }
  return ps.Get();
}

engine::Routine ParticlePooler::DeactivateWhenStopped(engine::Ref<ParticleSystem> particle) {
  float delay = 0.5f;
  while (particle && particle->isPlaying()) {
    co_await engine::WaitSeconds(delay, engine::TimeStream::Real);
    if (!particle) co_return;
    if (particle->isStopped()) particle->gameObject().SetActive(false);
    delay = std::pow(2.f, delay);
  }
}

void ParticlePooler::ReAddToPool(const std::string& poolTag, ParticleSystem& particle) {
  PoolDictionary[poolTag].emplace_back(&particle);
  particle.transform().SetParent(&transform(), true);
  particle.gameObject().SetActive(false);
}

ParticleSystem* ParticlePooler::Spawn(const std::string& poolTag, Vector3 position) {
  ParticleSystem* p = SpawnFromPool(poolTag);
  if (p) p->transform().SetPosition(position);
  return p;
}

ParticleSystem* ParticlePooler::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation) {
  ParticleSystem* p = SpawnFromPool(poolTag);
  if (!p) return nullptr;
  p->transform().SetPosition(position);
  p->transform().SetRotation(rotation);
  return p;
}

ParticleSystem* ParticlePooler::Spawn(const std::string& poolTag, Transform& parent) {
  ParticleSystem* p = SpawnFromPool(poolTag);
  if (!p) return nullptr;
  p->transform().SetParent(&parent, true);
  p->transform().SetLocalPosition(Vector3::zero());
  p->transform().SetRotation(Quaternion::LookRotation(parent.forward()));
  return p;
}

ParticleSystem* ParticlePooler::Spawn(const std::string& poolTag, Vector3 position, Transform& parent) {
  ParticleSystem* p = SpawnFromPool(poolTag);
  if (!p) return nullptr;
  p->transform().SetPosition(position);
  p->transform().SetRotation(Quaternion::LookRotation(parent.forward()));
  p->transform().SetParent(&parent, true);
  return p;
}

ParticleSystem* ParticlePooler::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation,
                                      Transform& parent) {
  ParticleSystem* p = SpawnFromPool(poolTag);
  if (!p) return nullptr;
  p->transform().SetPosition(position);
  p->transform().SetRotation(rotation);
  p->transform().SetParent(&parent, true);
  return p;
}

}  // namespace framework
