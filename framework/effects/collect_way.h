#pragma once
// The direction in which a collectible stack grows.
namespace framework {

enum class CollectWay { up = 0, back = 1, forward = 2, left = 3, right = 4 };

}  // namespace framework
