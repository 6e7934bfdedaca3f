/*
 * Builds the tagged pools on Awake and logs an error when a placing spawn finds no pool.
 */
#include "framework/pooling/object_pooler.h"

#include "engine/core/log.h"

namespace framework {

void ObjectPooler::Awake() {
  for (const auto& p : Pools) AddToPool(p.Tag, p.Template, p.Size);
}

void ObjectPooler::NothingToPlace(const std::string& poolTag) {
  engine::log::Error("ObjectPooler: no pool with tag \"" + poolTag + "\" to spawn from", gameObject().name());
}

}  // namespace framework
