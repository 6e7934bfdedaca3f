/*
 * Keeps the connected offers as a plain pointer it does not own; a later Connect replaces the
 * earlier one.
 */
#include "menu/weapons/weapon_offers.h"

#include "engine/core/statics.h"

namespace menu {
namespace {
IWeaponOffers* g_offers = nullptr;
ENGINE_STATIC_RESET([] { g_offers = nullptr; });
}  // namespace

IWeaponOffers* IWeaponOffers::Connected() { return g_offers; }
void IWeaponOffers::Connect(IWeaponOffers* offers) { g_offers = offers; }

}  // namespace menu
