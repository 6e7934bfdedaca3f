/*
 * Records the object's position in LateUpdate as a queue of timed points, oldest first, and drops
 * those older than the trail's lifetime. The start and end colours are views of the gradient's
 * outermost keys, so setting one rewrites the gradient.
 */
#include "engine/anim/trail_renderer.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
// Gives start and end a key each, so that setting one leaves the other alone. A single red key
// gains a red twin at 1; an empty list becomes white, or alpha 1, at both ends.
void EnsureTwoKeys(Gradient& g, std::vector<GradientColorKey>& c, std::vector<GradientAlphaKey>& a) {
  c = g.colorKeys();
  a = g.alphaKeys();
  if (c.empty()) c.push_back({Color::white(), 0});
  if (c.size() < 2) c.push_back({c.front().color, 1});
  if (a.empty()) a.push_back({1, 0});
  if (a.size() < 2) a.push_back({a.front().alpha, 1});
}
constexpr size_t kMaxPoints = 4096;  // a trail on a still object must not grow without end
}  // namespace

Color TrailRenderer::startColor() const { return colorGradient.Evaluate(0); }
Color TrailRenderer::endColor() const { return colorGradient.Evaluate(1); }

void TrailRenderer::SetStartColor(Color c) {
  std::vector<GradientColorKey> ck;
  std::vector<GradientAlphaKey> ak;
  EnsureTwoKeys(colorGradient, ck, ak);
  ck.front().color = Color(c.r, c.g, c.b, 1);
  ak.front().alpha = c.a;
  colorGradient.SetKeys(ck, ak);
}

void TrailRenderer::SetEndColor(Color c) {
  std::vector<GradientColorKey> ck;
  std::vector<GradientAlphaKey> ak;
  EnsureTwoKeys(colorGradient, ck, ak);
  ck.back().color = Color(c.r, c.g, c.b, 1);
  ak.back().alpha = c.a;
  colorGradient.SetKeys(ck, ak);
}

void TrailRenderer::Clear() {
  points_.clear();
  ++clearCount_;
}

Vector3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index].position : Vector3{};
}

void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::LateUpdate() {
  double now = engine().time().time;
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  // Checked after old points are dropped, so a trail that stops emitting still fades away.
  if (!emitting) return;
  Vector3 p = transform().position();
  if (!points_.empty() && Vector3::Distance(points_.back().position, p) < minVertexDistance) return;
  points_.push_back({p, now});
  if (points_.size() > kMaxPoints) points_.pop_front();
}

}  // namespace engine
