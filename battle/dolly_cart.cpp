/*
 * Passes position reads and moves to the path cart on the same object, found on first use and
 * cached; without one, Position gives 0 and SetPosition does nothing.
 */
#include "battle/dolly_cart.h"

#include "engine/core/game_object.h"
#include "engine/path/path_cart.h"

namespace battle {

engine::PathCart* DollyCart::Cart() {
  if (!_cart) _cart = GetComponent<engine::PathCart>();
  return _cart.Get();
}

float DollyCart::Position() {
  engine::PathCart* c = Cart();
  return c ? c->m_Position : 0.f;
}

void DollyCart::SetPosition(float position) {
  if (engine::PathCart* c = Cart()) c->SetCartPosition(position);
}

engine::Vector3 DollyCart::CartPosition() const { return transform().position(); }

}  // namespace battle
