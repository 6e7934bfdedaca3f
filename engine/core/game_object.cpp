#include "engine/core/game_object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace detail {
std::uint32_t ComponentClassSlot(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> slots;
  auto [it, added] = slots.try_emplace(std::type_index(type), static_cast<std::uint32_t>(slots.size() + 1));
  return it->second;
}
}  // namespace detail

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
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
  if (!was && now) engine_.Activate(*this);
  if (was && !now) engine_.Deactivate(*this);
}

GameObject& GameObject::CreateChild(std::string name) { return engine_.CreateObject(std::move(name), this); }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.classSlot_ = detail::ComponentClassSlot(typeid(ref));
  components_.push_back(std::move(c));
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
    for (auto& c : cur->children_)
      if (c->name_ == part) { next = c.get(); break; }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject& Scene::CreateObject(std::string name) {
  auto g = std::make_unique<GameObject>(engine_, std::move(name));
  GameObject& ref = *g;
  g->scene_ = this;
  roots_.push_back(std::move(g));
  engine_.Activate(ref);
  return ref;
}

}  // namespace engine
