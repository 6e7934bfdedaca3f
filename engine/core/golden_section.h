#pragma once
// Golden-section search: the minimum of a function that has a single dip on [lo, hi]
// (convex, or smooth near one minimum). Each step narrows the bracket by the golden ratio
// with one new evaluation.
#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

struct SectionMinimum {
  float x = 0;      // the last bracket's midpoint
  float value = 0;  // f(x)
};

// Stops after `maxSteps` steps, or once the bracket is narrower than `tolerance`.
template <class F>
SectionMinimum GoldenSectionMinimum(F&& f, float lo, float hi, int maxSteps, float tolerance = 0) {
  constexpr float g = 0.6180339887f;
  // Once the bracket is a few floats wide the new points repeat earlier ones: their values are
  // taken from the last evaluations instead of being worked out again (the same bits).
  constexpr int kRecent = 4;
  float seenX[kRecent], seenF[kRecent];
  int seen = 0;
  auto eval = [&](float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    for (int k = 0; k < std::min(seen, kRecent); ++k)
      if (std::bit_cast<std::uint32_t>(seenX[k]) == bits) return seenF[k];
    const float v = f(x);
    seenX[seen % kRecent] = x;
    seenF[seen % kRecent] = v;
    ++seen;
    return v;
  };
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = eval(x1), f2 = eval(x2);
  for (int i = 0; i < maxSteps && hi - lo > tolerance; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = eval(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = eval(x2);
    }
  }
  const float mid = (lo + hi) * 0.5f;
  return {mid, eval(mid)};
}

}  // namespace engine
