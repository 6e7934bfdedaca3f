#pragma once
// Tag-keyed round-robin pools of scene objects (the currency icons): a spawn activates the
// object it hands out. An object still in use is handed out again once its queue has cycled
// back to it (see TagPooler).
// Fill `Pools` before the component is created (in a scene builder or Instantiate).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/pooling/tag_pooler.h"

namespace framework {

class ObjectPooler : public TagPooler<ObjectPooler, engine::GameObject> {
 public:
  struct Pool {
    std::string Tag;
    engine::Prefab Template;
    int Size = 0;
  };

  std::vector<Pool> Pools;

  void Awake() override;

 protected:
  engine::GameObject* Pooled(engine::GameObject& made, const std::string&) override { return &made; }
  void HandOut(engine::GameObject& object, const std::string&) override { object.SetActive(true); }
  // A placing spawn of an unknown tag is logged.
  void NothingToPlace(const std::string& poolTag) override;
};

}  // namespace framework
