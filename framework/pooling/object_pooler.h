#pragma once
// Tag-keyed round-robin pools of scene objects (the currency icons). Each tag's instances are
// made once, as inactive children of the pooler, and handed out in turn: a spawn takes the
// front of the queue, activates it and puts it at the back, so an object still in use is
// handed out again once the queue has cycled back to it. The pool never grows.
// Fill `Pools` before the component is created (in a scene builder or Instantiate).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace framework {

class ObjectPooler : public Singleton<ObjectPooler> {
 public:
  struct Pool {
    std::string Tag;
    engine::Prefab Template;
    int Size = 0;
  };

  std::vector<Pool> Pools;
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> PoolDictionary;

  void Awake() override;

  // A tag already present is skipped with a warning.
  void AddToPool(const std::string& poolTag, const engine::Prefab& templ, int count);

  // Null for a tag without a pool (or whose objects have all been destroyed).
  engine::GameObject* SpawnFromPool(const std::string& poolTag);

  // Each form spawns first (the object is active before it is placed); an unknown tag is
  // logged and gives null.
  engine::GameObject* Spawn(const std::string& poolTag, engine::Vector3 position);
  engine::GameObject* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation);
  engine::GameObject* Spawn(const std::string& poolTag, engine::Transform& parent);
  engine::GameObject* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Transform& parent);
  engine::GameObject* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation,
                            engine::Transform& parent);

 private:
  engine::GameObject* SpawnForPlacing(const std::string& poolTag);
};

}  // namespace framework
