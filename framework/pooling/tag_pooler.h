#pragma once
// Tag-keyed round-robin pools, the part ObjectPooler (scene objects) and ParticlePooler
// (particle effects) share. Each tag's instances are made once, as inactive children of the
// pooler, and handed out in turn: a spawn takes the front of the queue, puts it at the back
// and hands it out, so an instance still in use is handed out again once the queue has
// cycled back to it. The pool never grows.
//
// A kind says what it queues for a made object, what handing one out does (activate, play)
// and what it logs when a tag has no pool or a placing spawn finds nothing.
#include <deque>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace framework {

template <class Derived, class Item>
class TagPooler : public Singleton<Derived> {
 public:
  std::map<std::string, std::deque<engine::Ref<Item>>, std::less<>> PoolDictionary;

  // A tag already present is skipped with a warning.
  void AddToPool(const std::string& poolTag, const engine::Prefab& templ, int count) {
    if (PoolDictionary.count(poolTag)) {
      engine::log::Warning(this->gameObject().name() + ": \"" + poolTag + "\" Tag has already exists! Skipped.");
      return;
    }
    auto& queue = PoolDictionary[poolTag];
    for (int i = 0; i < count; ++i) {
      engine::GameObject& g = this->engine().Instantiate(templ, &this->gameObject(), poolTag);
      g.SetActive(false);
      if (Item* item = Pooled(g, poolTag)) queue.emplace_back(item);
    }
  }

  // Null for a tag without a pool (or whose instances have all been destroyed).
  Item* SpawnFromPool(const std::string& poolTag) {
    auto it = PoolDictionary.find(poolTag);
    if (it == PoolDictionary.end()) {
      NoPool(poolTag);
      return nullptr;
    }
    auto& queue = it->second;
    // An instance destroyed by someone else leaves the rotation.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return nullptr;
    engine::Ref<Item> front = queue.front();
    queue.pop_front();
    queue.push_back(front);
    HandOut(*front.Get(), poolTag);
    return front.Get();
  }

  // Each form spawns first (the instance is active before it is placed); nothing to spawn
  // gives null.
  Item* Spawn(const std::string& poolTag, engine::Vector3 position) {
    return Placed(poolTag, [&](engine::Transform& t) { t.SetPosition(position); });
  }
  Item* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation) {
    return Placed(poolTag, [&](engine::Transform& t) {
      t.SetPosition(position);
      t.SetRotation(rotation);
    });
  }
  Item* Spawn(const std::string& poolTag, engine::Transform& parent) {
    return Placed(poolTag, [&](engine::Transform& t) {
      t.SetParent(&parent, true);
      t.SetLocalPosition(engine::Vector3::zero());
      t.SetRotation(engine::Quaternion::LookRotation(parent.forward()));
    });
  }
  Item* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Transform& parent) {
    return Placed(poolTag, [&](engine::Transform& t) {
      t.SetPosition(position);
      t.SetRotation(engine::Quaternion::LookRotation(parent.forward()));
      t.SetParent(&parent, true);
    });
  }
  Item* Spawn(const std::string& poolTag, engine::Vector3 position, engine::Quaternion rotation,
              engine::Transform& parent) {
    return Placed(poolTag, [&](engine::Transform& t) {
      t.SetPosition(position);
      t.SetRotation(rotation);
      t.SetParent(&parent, true);
    });
  }

 protected:
  // What the queue keeps for an instance just made (switched off); null keeps nothing.
  virtual Item* Pooled(engine::GameObject& made, const std::string& poolTag) = 0;
  // The instance a spawn hands out, already moved to the back of its queue.
  virtual void HandOut(Item& item, const std::string& poolTag) = 0;
  virtual void NoPool(const std::string& /*poolTag*/) {}
  virtual void NothingToPlace(const std::string& /*poolTag*/) {}

 private:
  template <class Place>
  Item* Placed(const std::string& poolTag, Place place) {
    Item* item = SpawnFromPool(poolTag);
    if (!item) {
      NothingToPlace(poolTag);
      return nullptr;
    }
    place(item->transform());
    return item;
  }
};

}  // namespace framework
