#pragma once
// A no-repeat random bag over the caller's list, which it consumes in place: each pick
// removes the element it returns, so successive picks never repeat one.
#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/engine.h"

namespace framework {

template <class T>
class MarbleBag {
 public:
  explicit MarbleBag(std::vector<T>& marbles) : marbles(marbles) {}
  explicit MarbleBag(std::vector<T>&&) = delete;  // the bag consumes a list its caller keeps

  // Nothing when the list is empty.
  std::optional<T> PickRandom() {
    if (marbles.empty()) return std::nullopt;
    const int index = engine::Engine::Current().random().Range(0, static_cast<int>(marbles.size()));
    T picked = marbles[static_cast<std::size_t>(index)];
    if constexpr (std::equality_comparable<T>) {
      // The first equal element goes, as a list's Remove does.
      marbles.erase(std::find(marbles.begin(), marbles.end(), picked));
    } else {
      marbles.erase(marbles.begin() + index);
    }
    return picked;
  }

  std::vector<T>& marbles;
};

}  // namespace framework
