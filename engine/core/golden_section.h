#pragma once
// Golden-section search: the minimum of a function that has a single dip on [lo, hi]
// (convex, or smooth near one minimum). Each step narrows the bracket by the golden ratio
// with one new evaluation.
namespace engine {

struct SectionMinimum {
  float x = 0;      // the last bracket's midpoint
  float value = 0;  // f(x)
};

// Stops after `maxSteps` steps, or once the bracket is narrower than `tolerance`.
template <class F>
SectionMinimum GoldenSectionMinimum(F&& f, float lo, float hi, int maxSteps, float tolerance = 0) {
  constexpr float g = 0.6180339887f;
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < maxSteps && hi - lo > tolerance; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = f(x2);
    }
  }
  const float mid = (lo + hi) * 0.5f;
  return {mid, f(mid)};
}

}  // namespace engine
