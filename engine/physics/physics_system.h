#pragma once
// The physics step (frame phase Physics): moves non-kinematic bodies, finds the overlapping
// collider pairs (sort and sweep on x, then the exact shape test), compares them with the
// last step and sends OnTriggerEnter / OnTriggerExit to every enabled component of the objects
// involved. Also the world queries (overlap, ray cast) and the ground plane.
//
// Rules of the events:
// - a pair counts when at least one of its colliders is a trigger, the two belong to
//   different bodies (object, or Rigidbody gathering its children) and their layers collide;
// - each collider's own object and its body's object (when another) receive the event with
//   the other collider as argument;
// - a pair whose collider is destroyed, disabled or on an inactive object ends silently (no
//   exit); a collider switched on while it overlaps gets an enter on the next step, also
//   when it was switched off and on again between two steps.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/ray.h"
#include "engine/physics/shapes.h"

namespace engine {

class Collider;
class Rigidbody;

enum class QueryTriggerInteraction { Collide, Ignore };
constexpr int kAllLayers = ~0;
constexpr int kLayerCount = 32;

class PhysicsSystem : public System {
 public:
  // The engine's physics, created on first use.
  static PhysicsSystem& Of(Engine& engine) { return engine.EnsureSystem<PhysicsSystem>(Phase::Physics); }

  void Tick(Engine& engine) override;

  Vector3 gravity{0, -9.81f, 0};
  bool groundPlane = true;  // a horizontal plane at groundHeight for ray casts, bodies, controllers
  float groundHeight = 0;

  // ---- layers
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void SetLayerName(int layer, std::string name);
  int NameToLayer(std::string_view name) const;  // -1 when unknown
  const std::string& LayerToName(int layer) const;
  int GetMask(std::initializer_list<std::string_view> names) const;

  // ---- queries (the colliders as they stand now, not as of the last step)
  std::vector<Collider*> Overlap(const Shape& shape, int layerMask = kAllLayers,
                                 QueryTriggerInteraction q = QueryTriggerInteraction::Collide) const;
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction q = QueryTriggerInteraction::Collide) const;
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                    int layerMask = kAllLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::Collide) const;
  // The nearest hit among the colliders and the ground plane (hit.collider null for the plane).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
               int layerMask = kAllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::Collide) const;
  bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
               int layerMask = kAllLayers) const {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask);
  }
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::Collide) const;

  // ---- what the last step saw
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t pairCount() const { return pairs_.size(); }
  bool WereTouching(const Collider& a, const Collider& b) const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);
  bool LayersCollide(int a, int b) const;
  bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const;

  struct Pair {
    std::int64_t ida, idb;  // instance ids, ida < idb
    std::uint64_t sa, sb;   // enable serials at the time
    Ref<Collider> a, b;
  };
  struct Entry {
    Aabb box;
    Shape shape;
    Collider* collider;
    std::int64_t id;
    std::int64_t body;
    int layer;
    bool trigger;
    bool still;  // the same shape as at the last step
  };
  // A shape test of the last step, by key: two colliders still since then answer the same.
  struct Tested {
    std::int64_t ida, idb;
    bool overlap;
  };
  struct Found {  // a pair as found, before its weak handles are made
    std::int64_t ida, idb;
    std::uint64_t sa, sb;
    Collider *a, *b;
  };
  bool ShapesOverlap(const Entry& a, const Entry& b);
  void FindPairs();  // into found_, sorted by key
  void Send(const Pair& p, bool enter);

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Pair> pairs_;  // of the last step, sorted by (ida, idb)
  std::vector<Entry> entries_;
  struct SortKey {
    float minX;
    std::uint32_t entry;
  };
  std::vector<SortKey> order_;              // entries_ by box.min.x
  std::vector<std::uint32_t> nextTrigger_;  // by place in order_: the next trigger at or after it
  std::vector<Tested> tested_, testing_;    // still pairs of the last step (sorted), of this one
  std::vector<Found> found_;
  std::vector<Pair> exits_, enters_, nextPairs_;
  std::array<std::uint32_t, kLayerCount> ignore_{};
  std::array<std::string, kLayerCount> layerNames_{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace engine
