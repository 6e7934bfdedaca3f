#pragma once
// Tag-keyed round-robin pools of particle effects (the camp's upgrade, dust and heal
// effects): built like ObjectPooler, and each spawn plays the effect. An entry marked
// AutoDeactivate switches a non-looping effect's object off some time after it stopped
// (checks on real time at 0.5 s, then 2^previous delay later).
// Fill `Pools` before the component is created.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace framework {

class ParticlePooler : public Singleton<ParticlePooler> {
 public:
  struct Pool {
    std::string Tag;
    engine::Prefab Template;  // an object carrying a ParticleSystem
    int Size = 0;
    bool AutoDeactivate = false;
  };

  std::vector<Pool> Pools;
  std::map<std::string, std::deque<engine::Ref<engine::ParticleSystem>>, std::less<>> PoolDictionary;

  void Awake() override;

  void AddToPool(const std::string& poolTag, const engine::Prefab& templ, int count);
  // Logs "\"tag\" tag doesn't exist!" and gives null for a tag without a pool.
  engine::ParticleSystem* SpawnFromPool(const std::string& poolTag);
  // Queues an effect again under the tag, under the pooler, switched off.
  void ReAddToPool(const std::string& poolTag, engine::ParticleSystem& particle);

  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Transform& parent);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Transform& parent);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform& parent);

 private:
  engine::Routine DeactivateWhenStopped(engine::Ref<engine::ParticleSystem> particle);
};

}  // namespace framework
