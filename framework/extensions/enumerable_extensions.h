#pragma once
// List helpers. Random draws use the engine's one seeded random source.
//
// Out-of-range safety: an empty list logs an error and yields a default-constructed
// element instead of reading past the end.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace framework {

class EnumerableExtensions {
 public:
  // Split at every occurrence of separator; empty parts are kept.
  static std::vector<std::string> SplitString(std::string_view save, std::string_view separator);
  static float Parse_Float(std::string_view txt, float default_);
  static int Parse_Int(std::string_view txt, int default_);

  // The element at index clamped to 0 .. count - 1 (level-indexed tables repeat their last
  // entry past the end).
  template <class List>
  static const auto& ClampIndex(const List& list, long long index) {
    const auto n = static_cast<long long>(std::size(list));
    if (n == 0) return Empty<List>("ClampIndex");
    if (index < 0) index = 0;
    if (index >= n) index = n - 1;
    return *(std::begin(list) + index);
  }

  // The element at index modulo the count (a negative index counts from the end).
  template <class List>
  static const auto& Mod(const List& list, long long index) {
    const auto n = static_cast<long long>(std::size(list));
    if (n == 0) return Empty<List>("Mod");
    long long r = index % n;
    if (r < 0) r += n;
    return *(std::begin(list) + r);
  }

  template <class List>
  static const auto& RandomItem(const List& list) {
    const auto n = static_cast<int>(std::size(list));
    if (n == 0) {
      engine::log::Error("Cannot select a random item from an empty array");
      return Empty<List>(nullptr);
    }
    return *(std::begin(list) + engine::Engine::Current().random().Range(0, n));
  }

  // In place: for n from the count down to 2, swap element n - 1 with a random k < n.
  template <class List>
  static void Shuffle(List& list) {
    auto& random = engine::Engine::Current().random();
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
      int k = random.Range(0, n);
      using std::swap;
      swap(*(std::begin(list) + k), *(std::begin(list) + (n - 1)));
    }
  }

 private:
  template <class List>
  static const auto& Empty(const char* what) {
    using T = std::decay_t<decltype(*std::begin(std::declval<const List&>()))>;
    if (what) engine::log::Error(std::string("EnumerableExtensions.") + what + ": the list is empty");
    static const T empty{};
    return empty;
  }
};

}  // namespace framework
