#include "framework/pooling/object_pooler.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace framework {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ObjectPooler::Awake() {
  for (const auto& p : Pools) AddToPool(p.Tag, p.Template, p.Size);
}

void ObjectPooler::AddToPool(const std::string& poolTag, const engine::Prefab& templ, int count) {
  if (PoolDictionary.count(poolTag)) {
    engine::log::Warning(gameObject().name() + ": \"" + poolTag + "\" Tag has already exists! Skipped.");
    return;
  }
  auto& queue = PoolDictionary[poolTag];
  for (int i = 0; i < count; ++i) {
    GameObject& g = engine().Instantiate(templ, &gameObject(), poolTag);
    g.SetActive(false);
    queue.emplace_back(&g);
  }
}

GameObject* ObjectPooler::SpawnFromPool(const std::string& poolTag) {
  auto it = PoolDictionary.find(poolTag);
  if (it == PoolDictionary.end()) return nullptr;
  auto& queue = it->second;
  // An instance destroyed by someone else leaves the rotation.
  while (!queue.empty() && !queue.front()) queue.pop_front();
  if (queue.empty()) return nullptr;
  engine::Ref<GameObject> front = queue.front();
  queue.pop_front();
  queue.push_back(front);
  front->SetActive(true);
  return front.Get();
}

GameObject* ObjectPooler::SpawnForPlacing(const std::string& poolTag) {
  GameObject* g = SpawnFromPool(poolTag);
  if (!g) engine::log::Error("ObjectPooler: no pool with tag \"" + poolTag + "\" to spawn from", gameObject().name());
  return g;
}

GameObject* ObjectPooler::Spawn(const std::string& poolTag, Vector3 position) {
  GameObject* g = SpawnForPlacing(poolTag);
  if (g) g->transform().SetPosition(position);
  return g;
}

GameObject* ObjectPooler::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation) {
  GameObject* g = SpawnForPlacing(poolTag);
  if (!g) return nullptr;
  g->transform().SetPosition(position);
  g->transform().SetRotation(rotation);
  return g;
}

GameObject* ObjectPooler::Spawn(const std::string& poolTag, Transform& parent) {
  GameObject* g = SpawnForPlacing(poolTag);
  if (!g) return nullptr;
  g->transform().SetParent(&parent, true);
  g->transform().SetLocalPosition(Vector3::zero());
  g->transform().SetRotation(Quaternion::LookRotation(parent.forward()));
  return g;
}

GameObject* ObjectPooler::Spawn(const std::string& poolTag, Vector3 position, Transform& parent) {
  GameObject* g = SpawnForPlacing(poolTag);
  if (!g) return nullptr;
  g->transform().SetPosition(position);
  g->transform().SetRotation(Quaternion::LookRotation(parent.forward()));
  g->transform().SetParent(&parent, true);
  return g;
}

GameObject* ObjectPooler::Spawn(const std::string& poolTag, Vector3 position, Quaternion rotation, Transform& parent) {
  GameObject* g = SpawnForPlacing(poolTag);
  if (!g) return nullptr;
  g->transform().SetPosition(position);
  g->transform().SetRotation(rotation);
  g->transform().SetParent(&parent, true);
  return g;
}

}  // namespace framework
