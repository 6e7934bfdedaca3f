/*
 * Stores colour keys and alpha keys sorted by time and samples the two lists separately through
 * one shared template. Evaluate then joins the results into one colour.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

namespace engine {

Gradient Gradient::TwoColor(Color start, Color end) {
  Gradient g;
  g.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
  return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // Sample relies on ascending times. Keys with equal times keep the order given, which makes a
  // hard edge: the first holds at that time and the last starts the blend after it.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
template <class Key, class V, class Get, class Mix>
V Sample(const std::vector<Key>& keys, float t, GradientMode mode, V fallback, Get get, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      // Fixed takes the key at or after t, not the one before: with keys at 0 and 1, a time of 0.5
      // gives the key at 1.
      if (mode == GradientMode::Fixed) return get(keys[i]);
      float span = keys[i].time - keys[i - 1].time;
      // For keys at 0.2 and 0.6, a time of 0.3 gives u = 0.1 / 0.4 = 0.25.
      float u = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
      return mix(get(keys[i - 1]), get(keys[i]), u);
    }
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
  Color c = Sample(
      colorKeys_, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float u) { return Color::Lerp(a, b, u); });
  float a = Sample(
      alphaKeys_, time, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float x, float y, float u) { return x + (y - x) * u; });
  // Alpha comes from the alpha keys alone, or is 1 without any; the alpha inside a colour key has
  // no effect here.
  c.a = a;
  return c;
}

bool Gradient::operator==(const Gradient& o) const {
  if (mode != o.mode || colorKeys_.size() != o.colorKeys_.size() || alphaKeys_.size() != o.alphaKeys_.size())
    return false;
  // Colours aside, times are compared exactly, and keys pair up by their sorted position.
  for (size_t i = 0; i < colorKeys_.size(); ++i)
    if (!(colorKeys_[i].color == o.colorKeys_[i].color) || colorKeys_[i].time != o.colorKeys_[i].time) return false;
  for (size_t i = 0; i < alphaKeys_.size(); ++i)
    if (alphaKeys_[i].alpha != o.alphaKeys_[i].alpha || alphaKeys_[i].time != o.alphaKeys_[i].time) return false;
  return true;
}

}  // namespace engine
