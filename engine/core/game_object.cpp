/*
 * Keeps the object tree's state and tells the engine when something in it has to wake or stop.
 * SetActive updates the cached flags of the whole subtree before it calls the engine, and Attach
 * and Scene::CreateObject store the new item with its owner before any hook can run. Hooks can
 * therefore look up objects and components and find a finished tree.
 */
#include "engine/core/game_object.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace detail {
// Numbers classes from 1 in order of first use: the size is read before the insertion, and a class
// already present keeps its number. Slot 0 is never given out.
std::uint32_t ComponentClassSlot(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> slots;
  auto [it, added] = slots.try_emplace(std::type_index(type), static_cast<std::uint32_t>(slots.size() + 1));
  return it->second;
}
}  // namespace detail

namespace {
// Whether the component's class has its own Update and LateUpdate. With g++ the final
// overrider's address is compared with the empty one's; elsewhere every class counts as having
// both (every component is called, as a class of its own would be).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using Hook = void (*)(Component*);
// The bound form goes through the object's vtable, so an Update inherited from a class between
// Component and its own counts too.
bool OwnUpdate(Component& c) { return (Hook)(c.*(&Component::Update)) != (Hook)(&Component::Update); }
bool OwnLateUpdate(Component& c) { return (Hook)(c.*(&Component::LateUpdate)) != (Hook)(&Component::LateUpdate); }
#pragma GCC diagnostic pop
#else
bool OwnUpdate(Component&) { return true; }
bool OwnLateUpdate(Component&) { return true; }
#endif

struct ClassHooks {
  bool update = true, lateUpdate = true, known = false;
};
}  // namespace

// The transform is built before parent_ and children_, so its constructor must not read them
// through this reference.
GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children go before components; left to member order, components_ would go first.
  children_.clear();
  components_.clear();
}

void GameObject::UpdateActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below can change either
  activeInHierarchy_ = now;
  for (auto& ch : children_) ch->UpdateActiveInHierarchy();
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  UpdateActiveInHierarchy();  // before any hook runs, so hooks see the new state
  bool now = activeInHierarchy();
  // Under an inactive parent both values are false, so only the object's own flag changes.
  if (!was && now) engine_.Activate(*this);
  if (was && !now) engine_.Deactivate(*this);
}

GameObject& GameObject::CreateChild(std::string name) { return engine_.CreateObject(std::move(name), this); }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.classSlot_ = detail::ComponentClassSlot(typeid(ref));
  static std::vector<ClassHooks> hooks;  // by class slot
  if (ref.classSlot_ >= hooks.size()) hooks.resize(ref.classSlot_ + 1);
  ClassHooks& h = hooks[ref.classSlot_];
  // Worked out from the first instance of a class and reused for the rest. The reference is taken
  // after the resize, which may move the entries.
  if (!h.known) h = {OwnUpdate(ref), OwnLateUpdate(ref), true};
  ref.hasUpdate_ = h.update;
  ref.hasLateUpdate_ = h.lateUpdate;
  components_.push_back(std::move(c));
  ++engine_.structureSerial_;
  // On an inactive object the component waits for activation; on a dying one it is not woken here.
  if (!activeInHierarchy() || destroyPending_) return;
  if (engine_.constructing())
    engine_.Activate(*this);  // recorded; runs when construction ends
  else
    engine_.AwakeAndEnable(ref);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // Takes the first child with the name and never backtracks: with two children "A", "A/B" fails
    // if only the second holds "B". An empty path returns this object.
    for (auto& c : cur->children_)
      if (c->name_ == part) { next = c.get(); break; }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  if (name_ == name) return const_cast<GameObject*>(this);
  for (auto& c : children_)
    if (GameObject* g = c->FindDeep(name)) return g;
  return nullptr;
}

GameObject& Scene::CreateObject(std::string name) {
  auto g = std::make_unique<GameObject>(engine_, std::move(name));
  GameObject& ref = *g;
  // Set before Activate, so hooks can already ask for their scene.
  g->scene_ = this;
  roots_.push_back(std::move(g));
  engine_.Activate(ref);
  return ref;
}

}  // namespace engine
