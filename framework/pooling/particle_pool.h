#pragma once
// Tag-keyed get-and-release pools of particle effects (the status-effect particles), each with
// a starting and a maximum capacity. Get activates an instance (made on demand from the
// template, unparented, named after the tag); release switches it off and keeps it, or
// destroys it once hardCap are kept. An effect carrying ParticleCallBack returns by itself when
// its object is switched off. Fill `particles` before the component is created.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "framework/core/singleton.h"

namespace framework {

struct ParticleClass {
  std::string tag;
  engine::Prefab template_;  // an object carrying a ParticleSystem ("template" is a C++ keyword)
  int softCap = 10;
  int hardCap = 10000;
  bool createAtStart = false;
};

class ParticlePool : public Singleton<ParticlePool> {
 public:
  using Pool = engine::ObjectPool<engine::Ref<engine::ParticleSystem>>;

  std::vector<ParticleClass> particles;
  std::map<std::string, std::unique_ptr<Pool>, std::less<>> _particleDictionary;

  void Awake() override;

  // Each form gets from the tag's pool and ends by playing; an unknown tag is logged and
  // gives null.
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Color color);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Transform& parent);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Transform& parent);
  engine::ParticleSystem* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform& parent);

  // The start colour of the effect and of every effect among its children.
  static void ChangeParticleColor(engine::ParticleSystem& particle, engine::Color color);

  // Back under the pool object, then into the pool of that tag. Idempotent: releasing an
  // effect that is already in its pool, or whose release is running (its disable hook calls
  // this again), does nothing, so an instance is never kept twice.
  void Release(engine::ParticleSystem* particle, const std::string& particleName);

  Pool* GetPool(const std::string& poolTag);

 private:
  engine::ParticleSystem* Get(const std::string& poolTag);
  // Gets from the tag's pool, places (`place` on the effect), then plays.
  template <class Place>
  engine::ParticleSystem* SpawnPlaced(const std::string& poolTag, Place place);
};

}  // namespace framework
