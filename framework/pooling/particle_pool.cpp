/*
 * Lends out particle effects from one capped pool per tag. Awake builds the pools from
 * `particles`, giving each the callbacks that create, switch on, switch off and destroy its
 * instances. Each Spawn form passes a placing step to SpawnPlaced, which gets an instance, places
 * it and plays it. Release moves an effect back under this object and returns it to its tag's
 * pool. The dictionary is empty before Awake, so a spawn made earlier finds no pool.
 */
#include "framework/pooling/particle_pool.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace framework {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

void ParticlePool::Awake() {
  for (const auto& entry : particles) {
    if (_particleDictionary.count(entry.tag)) {
      engine::log::Warning("ParticlePool: tag \"" + entry.tag + "\" listed twice; the first entry is kept", name());
      // Replacing the pool here would drop the one already built for this tag, so a repeated entry
      // builds nothing.
      continue;
    }
    // The callbacks live as long as the pool and run long after this loop, so they capture copies
    // of the tag and template, not the loop's `entry`.
    engine::Engine* eng = &engine();
    std::string tag = entry.tag;
    engine::Prefab templ = entry.template_;
    auto create = [eng, tag, templ]() -> Ref<ParticleSystem> {
      GameObject& g = eng->Instantiate(templ, nullptr, tag);
      auto* ps = g.GetComponent<ParticleSystem>();
      if (!ps) {
        engine::log::Error("ParticlePool: the template of \"" + tag + "\" has no particle effect");
        // The useless object is removed and the Ref returned is empty. The other callbacks test
        // their Ref for this reason, and because an effect may be destroyed while it is lent out.
        eng->Destroy(&g);
      }
      return Ref<ParticleSystem>(ps);
    };
    auto onGet = [](Ref<ParticleSystem>& p) {
      if (p) p->gameObject().SetActive(true);
    };
    auto onRelease = [](Ref<ParticleSystem>& p) {
      if (p) p->gameObject().SetActive(false);
    };
    auto onDestroy = [eng](Ref<ParticleSystem>& p) {
      if (p) eng->Destroy(&p->gameObject());
    };
    _particleDictionary[entry.tag] =
        std::make_unique<Pool>(create, onGet, onRelease, onDestroy, true, entry.softCap, entry.hardCap);
  }
  for (const auto& entry : particles)
    if (entry.createAtStart)
      if (Pool* pool = GetPool(entry.tag))
        for (int i = 0; i < entry.softCap; ++i) pool->Get();  // in use until their objects are switched off
}

// Gives null for an unknown tag and logs nothing; the callers report it in their own words.
ParticlePool::Pool* ParticlePool::GetPool(const std::string& poolTag) {
  auto it = _particleDictionary.find(poolTag);
  return it == _particleDictionary.end() ? nullptr : it->second.get();
}

ParticleSystem* ParticlePool::Get(const std::string& poolTag) {
  Pool* pool = GetPool(poolTag);
  if (!pool) {
    engine::log::Error("ParticlePool: no pool with tag \"" + poolTag + "\"", name());
    return nullptr;
  }
  // The first Get takes a Ref from the pool and the second unwraps it, giving null when the
  // template carried no effect.
  return pool->Get().Get();
}

// The pool has already activated the object when `place` runs. Play comes last, so the effect
// starts from its new place and colour. `place` is called before this returns, which lets the
// Spawn forms capture their arguments by reference.
template <class Place>
ParticleSystem* ParticlePool::SpawnPlaced(const std::string& poolTag, Place place) {
  ParticleSystem* p = Get(poolTag);
  if (!p) return nullptr;
  place(*p);
  p->Play();
  return p;
}

ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Vector3 position) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) { p.transform().SetPosition(position); });
}

ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Vector3 position, Color color) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) {
    ChangeParticleColor(p, color);
    p.transform().SetPosition(position);
  });
}

ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) {
    p.transform().SetPosition(position);
    p.transform().SetRotation(rotation);
  });
}

// Sets only the parent; the forms that take a position apply it before they attach the effect.
ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Transform& parent) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) { p.transform().SetParent(&parent, true); });
}

ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Vector3 position, Transform& parent) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) {
    p.transform().SetPosition(position);
    p.transform().SetParent(&parent, true);
    p.gameObject().SetActive(true);
  });
}

ParticleSystem* ParticlePool::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation,
                                    Transform& parent) {
  return SpawnPlaced(poolTag, [&](ParticleSystem& p) {
    p.transform().SetPosition(position);
    p.transform().SetRotation(rotation);
    p.transform().SetParent(&parent, true);
    p.gameObject().SetActive(true);
  });
}

void ParticlePool::ChangeParticleColor(ParticleSystem& particle, Color color) {
  particle.main.startColor = color;
  for (ParticleSystem* child : particle.gameObject().GetComponentsInChildren<ParticleSystem>(true))
    child->main.startColor = color;
}

// A null effect is ignored. With an unknown tag the effect is left as it was, still active and
// under its current parent.
void ParticlePool::Release(ParticleSystem* particle, const std::string& particleName) {
  if (!particle) return;
  Pool* pool = GetPool(particleName);
  if (!pool) {
    engine::log::Error("ParticlePool: no pool with tag \"" + particleName + "\" to release into", name());
    return;
  }
  Ref<ParticleSystem> ref(particle);
  // Switching the effect off re-enters here through ParticleCallBack before the first
  // release has kept it; that call, and any later one, finds it and does nothing.
  if (pool->Contains(ref)) return;
  // Reparenting comes before the pool's release, because that switches the object off and so sets
  // off the nested call. By then the effect has already left its borrowed parent.
  particle->transform().SetParent(&transform(), true);
  pool->Release(ref);
}

}  // namespace framework
