/*
 * Finds which colliders touch, tells their objects when a touch begins or ends, and answers
 * overlap and ray queries. Tick integrates the bodies, lets FindPairs sweep the live colliders
 * along x into a sorted list, and merges that list with the pairs of the last step to get exits
 * and enters for Send. Queries bypass the sweep and test each registered collider where it stands
 * at the time of the call. Layer masks filter both, though the step uses the ignore matrix and the
 * queries a caller's mask.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
bool SameKey(const auto& x, const auto& y) { return x.ida == y.ida && x.idb == y.idb; }
bool KeyLess(const auto& x, const auto& y) { return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb; }
}  // namespace

// ---------------------------------------------------------------- registry

void PhysicsSystem::Register(Collider& c) {
  // An index of 0 or more means already registered, so a second call adds no duplicate.
  if (c.registryIndex_ >= 0) return;
  c.registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
}

void PhysicsSystem::Unregister(Collider& c) {
  int i = c.registryIndex_;
  if (i < 0 || i >= static_cast<int>(colliders_.size()) || colliders_[i] != &c) return;
  // The last entry fills the hole: removing index 1 of 4 moves index 3 there. This costs no
  // shifting but changes the list's order. When c is itself the last, the next lines rewrite its
  // own index, so the reset to -1 has to come at the end.
  colliders_[i] = colliders_.back();
  colliders_[i]->registryIndex_ = i;
  colliders_.pop_back();
  c.registryIndex_ = -1;
}

void PhysicsSystem::Register(Rigidbody& b) {
  if (b.registryIndex_ >= 0) return;
  b.registryIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
}

void PhysicsSystem::Unregister(Rigidbody& b) {
  int i = b.registryIndex_;
  if (i < 0 || i >= static_cast<int>(bodies_.size()) || bodies_[i] != &b) return;
  bodies_[i] = bodies_.back();
  bodies_[i]->registryIndex_ = i;
  bodies_.pop_back();
  b.registryIndex_ = -1;
}

// ---------------------------------------------------------------- layers

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  // Both directions are written, which lets LayersCollide read a single row whatever the order of
  // its arguments.
  auto set = [&](int x, int y) {
    if (ignore) ignore_[x] |= (1u << y);
    else ignore_[x] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsSystem::LayersCollide(int a, int b) const {
  // A layer out of range collides with everything in the step, whereas Accepts leaves it out of
  // every query.
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
  return (ignore_[a] & (1u << b)) == 0;
}

void PhysicsSystem::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) layerNames_[layer] = std::move(name);
}

int PhysicsSystem::NameToLayer(std::string_view name) const {
  // When two layers share a name the lowest index wins; an empty name counts as unset.
  for (int i = 0; i < kLayerCount; ++i)
    if (!layerNames_[i].empty() && layerNames_[i] == name) return i;
  return -1;
}

const std::string& PhysicsSystem::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? layerNames_[layer] : none;
}

int PhysicsSystem::GetMask(std::initializer_list<std::string_view> names) const {
  // Unknown names add no bit, so a list of nothing but unknown names gives 0, a mask that matches
  // no collider.
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= (1 << l);
  return mask;
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::Tick(Engine& engine) {
  float dt = engine.time().deltaTime;
  if (dt > 0) {
    // Handles are copied because a body that unregisters during the loop would swap another into
    // its slot in bodies_.
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (auto& r : bodies)
      if (Rigidbody* b = r.Get(); b && b->isActiveAndEnabled()) b->Integrate(dt, *this);
  }

  // Runs after the bodies have moved, and also when dt is 0, so a collider switched on or placed
  // by hand during a pause still gets its events.
  FindPairs();

  // Compare with the last step: both lists are sorted by key. A pair that goes on keeps its
  // handles. A handler may run a query but never a step, so the lists (emptied at the end of
  // each step) are kept between steps.
  std::vector<Pair>& exits = exits_;
  std::vector<Pair>& enters = enters_;
  std::vector<Pair>& next = nextPairs_;
  const std::vector<Found>& now = found_;
  auto make = [](const Found& f) { return Pair{f.ida, f.idb, f.sa, f.sb, f.a, f.b}; };
  size_t i = 0, j = 0;
  // A merge of two sorted lists. With old pairs (1,2), (3,4) and new ones (1,2), (2,5), the first
  // goes on, (2,5) enters and (3,4) exits.
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && KeyLess(pairs_[i], now[j]))) {
      exits.push_back(std::move(pairs_[i++]));
    } else if (i == pairs_.size() || KeyLess(now[j], pairs_[i])) {
      next.push_back(make(now[j++]));
      enters.push_back(next.back());
    } else {
      if (pairs_[i].sa == now[j].sa && pairs_[i].sb == now[j].sb) {
        next.push_back(std::move(pairs_[i]));
      } else {  // switched off and on again since the last step
        // The exit queued here carries an outdated serial, so the check below drops it and the
        // handlers get just a fresh enter.
        exits.push_back(std::move(pairs_[i]));
        next.push_back(make(now[j]));
        enters.push_back(next.back());
      }
      ++i;
      ++j;
    }
  }
  // Swapped before any event goes out, so a handler that calls WereTouching sees this step's
  // pairs: an exiting pair is already absent, an entering one present.
  pairs_.swap(next);
  next.clear();

  for (auto& p : exits) {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    // Gone, disabled or switched off in between: the pair ends without an event.
    if (!a || !b || !a->Live() || !b->Live() || a->enableSerial_ != p.sa || b->enableSerial_ != p.sb) continue;
    Send(p, false);
  }
  for (auto& p : enters) Send(p, true);
  exits.clear();
  enters.clear();
}

// Fences and other fixed triggers meet each other every step: while both keep their shapes,
// the answer of the last step stands. Only such pairs are kept, so the list stays short.
bool PhysicsSystem::ShapesOverlap(const Entry& a, const Entry& b) {
  // A moving shape needs a new test each step, and its result is not stored. A pair's first step
  // with both sides still is therefore tested and stored, and the following steps reuse the
  // answer, including a "no".
  if (!a.still || !b.still) return shapes::Overlap(a.shape, b.shape);
  const Tested key{std::min(a.id, b.id), std::max(a.id, b.id), false};
  auto it = std::lower_bound(tested_.begin(), tested_.end(), key, [](const Tested& x, const Tested& y) { return KeyLess(x, y); });
  const bool overlap = it != tested_.end() && SameKey(*it, key) ? it->overlap : shapes::Overlap(a.shape, b.shape);
  // Reused answers are stored again too, since tested_ is replaced after each sweep and would
  // otherwise forget them.
  testing_.push_back({key.ida, key.idb, overlap});
  return overlap;
}

void PhysicsSystem::FindPairs() {
  entries_.clear();
  entries_.reserve(colliders_.size());
  for (Collider* c : colliders_) {
    if (!c->Live()) continue;
    // WorldShape has to run before the version is read below, because it is the call that rebuilds
    // the shape and raises the version.
    Entry e{{}, c->WorldShape(), c, c->InstanceId(), 0, c->layer(), c->isTrigger, false};
    // A version of 0 is a shape nobody keeps: never taken as still.
    e.still = c->shapeVersion_ != 0 && c->shapeVersion_ == c->sweptVersion_;
    // Updated after the comparison above; the other way round every kept shape would look still.
    c->sweptVersion_ = c->shapeVersion_;
    e.box = shapes::Bounds(e.shape);
    Rigidbody* rb = c->attachedRigidbody();
    // Without a body the object's own id serves, so two colliders on one object do not pair
    // either.
    e.body = rb ? rb->gameObject().InstanceId() : c->gameObject().InstanceId();
    entries_.push_back(std::move(e));
  }
  // Small keys are sorted rather than the entries (same comparisons, so the same order).
  const std::size_t n = entries_.size();
  order_.resize(n);
  for (std::size_t i = 0; i < n; ++i) order_[i] = {entries_[i].box.min.x, static_cast<std::uint32_t>(i)};
  std::sort(order_.begin(), order_.end(), [](const SortKey& x, const SortKey& y) { return x.minX < y.minX; });
  // A pair needs a trigger: past a collider that is none, the sweep visits only triggers.
  nextTrigger_.resize(n + 1);
  // The extra slot ends the search: next(k + 1) may ask for position n. With triggers at sorted
  // positions 1 and 3 of 4, the table reads 1, 1, 3, 3, 4.
  nextTrigger_[n] = static_cast<std::uint32_t>(n);
  for (std::size_t q = n; q-- > 0;)
    nextTrigger_[q] = entries_[order_[q].entry].trigger ? static_cast<std::uint32_t>(q) : nextTrigger_[q + 1];
  std::vector<Found>& found = found_;
  found.clear();
  testing_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& a = entries_[order_[i].entry];
    auto next = [&](std::size_t q) { return a.trigger ? q : static_cast<std::size_t>(nextTrigger_[q]); };
    // Sorting by min x lets the loop stop early. If a ends at x 2, a box starting at 2 is still
    // looked at, but one starting at 2.1 ends the search, as all later ones start no nearer.
    for (std::size_t k = next(i + 1); k < n && order_[k].minX <= a.box.max.x; k = next(k + 1)) {
      const Entry& b = entries_[order_[k].entry];
      if (!a.trigger && !b.trigger) continue;
      if (a.body == b.body) continue;
      if (!LayersCollide(a.layer, b.layer)) continue;
      if (!a.box.Overlaps(b.box)) continue;
      if (!ShapesOverlap(a, b)) continue;
      // The lower id goes first, so a pair has the same key whichever side the sweep meets first,
      // and Tick can match it with the last step.
      const Entry& lo = a.id < b.id ? a : b;
      const Entry& hi = a.id < b.id ? b : a;
      found.push_back({lo.id, hi.id, lo.collider->enableSerial_, hi.collider->enableSerial_, lo.collider, hi.collider});
    }
  }
  // Keys are unique, so the order is the same whatever is sorted.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return KeyLess(x, y); });
  // ShapesOverlap searches this list by halves in the next step, so it must be sorted before the
  // swap.
  std::sort(testing_.begin(), testing_.end(), [](const Tested& x, const Tested& y) { return KeyLess(x, y); });
  tested_.swap(testing_);
}

namespace {
// The objects a collider speaks for: its own, and its body's when that is another.
std::vector<Ref<GameObject>> Recipients(Collider& c) {
  // The collider's own object comes first and its body's second. Handles are returned because a
  // handler for the first may destroy the other.
  std::vector<Ref<GameObject>> out{Ref<GameObject>(&c.gameObject())};
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
    out.emplace_back(&rb->gameObject());
  return out;
}
}  // namespace

void PhysicsSystem::Send(const Pair& p, bool enter) {
  auto deliver = [&](const Ref<Collider>& selfRef, const Ref<Collider>& otherRef) {
    Collider* self = selfRef.Get();
    if (!self) return;
    for (auto& objRef : Recipients(*self)) {
      GameObject* obj = objRef.Get();
      if (!obj) continue;
      // The components are listed up front, so a handler that adds or removes some does not
      // disturb the loop; one added meanwhile misses this event.
      std::vector<Ref<Component>> comps;
      for (auto& c : obj->components()) comps.emplace_back(c.get());
      for (auto& cr : comps) {
        // A handler may destroy or switch off either side: check before every call.
        Collider* s = selfRef.Get();
        Collider* o = otherRef.Get();
        // Leaves the whole delivery, the body's object included, while a component that is gone or
        // disabled is merely skipped.
        if (!s || !o || !s->Live() || !o->Live()) return;
        Component* c = cr.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (enter) c->OnTriggerEnter(*o);
        else c->OnTriggerExit(*o);
      }
    }
  };
  // Each side hears of the other. If the first delivery destroys or disables either collider, the
  // second one calls nobody.
  deliver(p.a, p.b);
  deliver(p.b, p.a);
}

bool PhysicsSystem::WereTouching(const Collider& a, const Collider& b) const {
  // Answers from the pairs of the last step without testing shapes anew. The ids are put in the
  // order the pairs use, and the zero serials do no harm because KeyLess reads the ids alone.
  std::int64_t x = std::min(a.InstanceId(), b.InstanceId()), y = std::max(a.InstanceId(), b.InstanceId());
  Pair key{x, y, 0, 0, {}, {}};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& l, const Pair& r) { return KeyLess(l, r); });
  return it != pairs_.end() && SameKey(*it, key);
}

// ---------------------------------------------------------------- queries

bool PhysicsSystem::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const {
  if (!c.Live()) return false;
  int l = c.layer();
  // The range is tested first because shifting by a negative or too large count is undefined.
  if (l < 0 || l >= kLayerCount || (layerMask & (1 << l)) == 0) return false;
  return !(q == QueryTriggerInteraction::Ignore && c.isTrigger);
}

std::vector<Collider*> PhysicsSystem::Overlap(const Shape& shape, int layerMask, QueryTriggerInteraction q) const {
  std::vector<Collider*> out;
  Aabb box = shapes::Bounds(shape);
  for (Collider* c : colliders_) {
    if (!Accepts(*c, layerMask, q)) continue;
    // May rebuild the shape and raise its version between steps. The swept version stays untouched
    // here, so the next step still notices the change.
    Shape s = c->WorldShape();
    if (box.Overlaps(shapes::Bounds(s)) && shapes::Overlap(shape, s)) out.push_back(c);
  }
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                    QueryTriggerInteraction q) const {
  return Overlap(SphereShape{center, radius}, layerMask, q);
}

std::vector<Collider*> PhysicsSystem::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                 int layerMask, QueryTriggerInteraction q) const {
  BoxShape b;
  b.center = center;
  b.axis[0] = rotation * Vector3::right();
  b.axis[1] = rotation * Vector3::up();
  b.axis[2] = rotation * Vector3::forward();
  // These are half sizes: (1, 1, 1) makes a box 2 wide on each axis.
  b.half = halfExtents;
  return Overlap(b, layerMask, q);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction q) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders_) {
    if (!Accepts(*c, layerMask, q)) continue;
    Vector3 n;
    if (auto t = shapes::Raycast(c->WorldShape(), ray, maxDistance, &n)) hits.push_back({ray.GetPoint(*t), n, *t, c});
  }
  // A nearly level ray is left out, as the division would blow up. From height 5 with direction.y
  // -0.5 and ground 0, t is 10. The plane has no layer, so neither the mask nor the trigger
  // setting affects it.
  if (groundPlane && std::fabs(ray.direction.y) > 1e-9f) {
    float t = (groundHeight - ray.origin.y) / ray.direction.y;
    if (t >= 0 && t <= maxDistance) {
      Vector3 n = ray.origin.y >= groundHeight ? Vector3::up() : Vector3::down();
      // A ground hit carries a null collider, which callers must expect.
      hits.push_back({ray.GetPoint(t), n, t, nullptr});
    }
  }
  // Being stable, the sort keeps a collider ahead of the ground when both are equally far.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                            QueryTriggerInteraction q) const {
  // Gathers and sorts every hit to take the nearest, so it costs as much as RaycastAll. On a miss,
  // hit keeps its old contents.
  auto all = RaycastAll(ray, maxDistance, layerMask, q);
  if (all.empty()) return false;
  hit = all.front();
  return true;
}

}  // namespace engine
