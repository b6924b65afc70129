// How the device reaches the backend store. Anything but NotReachable counts as reachable.
#pragma once

namespace eng::net {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace eng::net
