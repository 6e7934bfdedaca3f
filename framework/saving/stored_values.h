#pragma once
// Reading and adding the stored counts and currencies.
//
// A stored count the game could never have written (a negative ticket count, a weapon level
// past its last step) is said once per key, with its key and value, and the built-in default
// is used in its place. The stored entry itself is kept: it is replaced only when the game
// writes a sound value, as it would over the default.
//
// Sums saturate at the int range instead of wrapping: a count near the limit plus a reward
// stays at the limit.
#include <climits>
#include <string_view>

namespace framework {

// The store's integer under `key` when it lies within min..max, else `def` (said once per key).
// `what` names the value in the line ("ticket count").
int LoadStoredInt(std::string_view key, int def, int min, int max, std::string_view what);

// a + b, held at INT_MIN / INT_MAX.
int SaturatingAdd(int a, long long b);

}  // namespace framework
