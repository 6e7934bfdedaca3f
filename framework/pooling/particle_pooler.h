#pragma once
// Tag-keyed round-robin pools of particle effects (the camp's upgrade, dust and heal
// effects): built like ObjectPooler (see TagPooler), and each spawn plays the effect. An entry
// marked AutoDeactivate switches a non-looping effect's object off some time after it stopped
// (checks on real time at 0.5 s, then 2^previous delay later).
// Fill `Pools` before the component is created.
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/pooling/tag_pooler.h"

namespace framework {

class ParticlePooler : public TagPooler<ParticlePooler, engine::ParticleSystem> {
 public:
  struct Pool {
    std::string Tag;
    engine::Prefab Template;  // an object carrying a ParticleSystem
    int Size = 0;
    bool AutoDeactivate = false;
  };

  std::vector<Pool> Pools;

  void Awake() override;

  // Queues an effect again under the tag, under the pooler, switched off.
  void ReAddToPool(const std::string& poolTag, engine::ParticleSystem& particle);

 protected:
  // The made object's particle effect; a template without one is logged and queues nothing.
  engine::ParticleSystem* Pooled(engine::GameObject& made, const std::string& poolTag) override;
  // Activates and plays the effect.
  void HandOut(engine::ParticleSystem& particle, const std::string& poolTag) override;
  // Logs "\"tag\" tag doesn't exist!".
  void NoPool(const std::string& poolTag) override;

 private:
  engine::Routine DeactivateWhenStopped(engine::Ref<engine::ParticleSystem> particle);
};

}  // namespace framework
