#pragma once
// Finding components by type without a dynamic_cast per component: every component class gets
// a small number (its slot) when its first instance is attached, and for each type asked for,
// a table by slot remembers whether that class converts to it. A class converts the same way
// for all its instances, so only the first instance of a class pays a dynamic_cast for a type.
// Interfaces (types not derived from Component) are found too; the pointer of a hit comes from
// one cast. Main thread only, like the rest of the object model.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {
namespace detail {

// The slot of a component class (the same number for every instance of it), from 1; a
// component not attached yet reads 0, which is never remembered.
std::uint32_t ComponentClassSlot(const std::type_info& type);

// For one asked-for type T: by slot, 0 not known yet, 1 converts, -1 does not.
template <class T>
struct ComponentCastTable {
  static inline std::vector<std::int8_t> known;
};

template <class T>
bool ConvertsSlow(Component* c, std::uint32_t slot) {
  std::vector<std::int8_t>& known = ComponentCastTable<T>::known;
  const bool yes = dynamic_cast<T*>(c) != nullptr;
  if (slot == 0) return yes;
  if (slot >= known.size()) known.resize(slot + 1, 0);
  known[slot] = yes ? 1 : -1;
  return yes;
}

}  // namespace detail

// The component as a T, or null: what dynamic_cast<T*> gives.
template <class T>
T* ComponentAs(Component* c) {
  const std::uint32_t slot = c->classSlot();
  const std::vector<std::int8_t>& known = detail::ComponentCastTable<T>::known;
  const std::int8_t k = slot < known.size() ? known[slot] : std::int8_t{0};
  if (k < 0 || (k == 0 && !detail::ConvertsSlow<T>(c, slot))) return nullptr;
  if constexpr (requires { static_cast<T*>(std::declval<Component*>()); })
    return static_cast<T*>(c);  // a class derived from Component: its one Component base
  else
    return dynamic_cast<T*>(c);  // an interface: one cross-cast, for the hit only
}

}  // namespace engine
