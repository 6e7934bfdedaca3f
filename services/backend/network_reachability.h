#pragma once
// Stand-in for the platform's internet reachability: a desktop build assumes a local
// network; tests (and a debug option) flip it.
namespace services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static NetworkReachability Current();
  static void Set(NetworkReachability value);
};

}  // namespace services
