/*
 * Keeps one process-wide reachability value; it changes only through Set, and the static reset
 * restores the local-network default.
 */
#include "services/backend/network_reachability.h"

#include "engine/core/statics.h"

namespace services {
namespace {
NetworkReachability g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
ENGINE_STATIC_RESET([] { g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork; });
}  // namespace

NetworkReachability Reachability::Current() { return g_reachability; }
void Reachability::Set(NetworkReachability value) { g_reachability = value; }

}  // namespace services
