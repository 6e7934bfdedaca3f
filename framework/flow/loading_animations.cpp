/*
 * Runs two looping loading animations on the tween system: four squares that fold, turn and
 * unfold, and a row of dots that hop over each other. Each component first collects its parts from
 * the child objects and remembers their starting places, then runs an endless routine that awaits
 * tweens or timed waits. With parts missing, either one logs a warning and starts no routine. The
 * dots' colours are worked out anew every frame from their positions, whereas the squares change
 * colour once per cycle.
 */
#include "framework/flow/loading_animations.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {

using engine::Ease;
using engine::Transform;

namespace {
engine::ui::Image* ImageOf(Transform* t) { return t ? t->gameObject().GetComponent<engine::ui::Image>() : nullptr; }
}  // namespace

// ------------------------------------------------------------------ folding square

void LoadingSquareAnimation::Start() {
  Transform& self = transform();
  pivot = self.Find(kPivot);
  corner = pivot ? pivot->Find(kCorner) : nullptr;
  // The order of the children matters: the first three are the folding pieces, stored as images 1
  // to 3. The fourth child holds the remaining piece as its second child, stored as image 0.
  if (self.childCount() >= 4) {
    for (int k = 1; k <= 3; ++k) images[static_cast<std::size_t>(k)] = ImageOf(self.GetChild(k - 1));
    Transform* fourth = self.GetChild(3);
    images[0] = fourth->childCount() >= 2 ? ImageOf(fourth->GetChild(1)) : nullptr;
  }
  if (!pivot || !corner || std::any_of(images.begin(), images.end(), [](auto* i) { return !i; })) {
    engine::log::Warning("LoadingSquareAnimation: needs three pieces and a Pivot with a Corner and the fourth piece");
    return;
  }
  // World positions, taken before anything moves or changes parent; every later unfolding places
  // the pieces by them.
  for (std::size_t k = 0; k < 4; ++k) positions[k] = images[k]->transform().position();
  if (!colors.empty()) {
    const engine::Color first = NextColor();
    for (auto* image : images) image->SetColor(first);
  }
  StartRoutine(Animate());
}

// The colour at colorIndex, stepping the index on; wraps, so any stored index is safe.
engine::Color LoadingSquareAnimation::NextColor() {
  // The list must not be empty, or the remainder below would divide by zero; both callers check
  // that first.
  const int n = static_cast<int>(colors.size());
  // The second remainder lifts a negative index into range: with 4 colours, -1 gives -1, then 3,
  // and stays 3.
  colorIndex = ((colorIndex % n) + n) % n;
  const engine::Color c = colors[static_cast<std::size_t>(colorIndex)];
  colorIndex = (colorIndex + 1) % n;
  return c;
}

engine::Routine LoadingSquareAnimation::Animate() {
  while (true) co_await Loop();
}

engine::Routine LoadingSquareAnimation::Loop() {
  // Fold the three pieces into the corner.
  corner->SetLocalScale({1, 1, 1});
  // As children of the corner, the three pieces shrink together with the single scale tween on it.
  for (std::size_t k = 1; k < 4; ++k) {
    Transform& t = images[k]->transform();
    t.SetParent(corner);
    t.SetLocalRotation(engine::Quaternion::identity());
  }
  // Named first: g++ 12 can destroy a temporary inside co_await twice.
  engine::Tween fold = engine::Scale(*corner, 0.4f, scaleDownDuration).SetEase(Ease::InQuad);
  co_await fold;

  // Turn a quarter while the fourth piece takes the next colour.
  engine::Rotate(*pivot, {0, 0, -90}, rotationDuration, engine::RotateMode::LocalAxisAdd).SetEase(Ease::OutQuart);
  if (!colors.empty()) {
    const engine::Color next = NextColor();
    engine::ColorTo(*images[0], next, rotationDuration / 2);
    // The folded pieces switch at once, while the fourth fades to the same colour over half of the
    // turn.
    for (std::size_t k = 1; k < 4; ++k) images[k]->SetColor(next);
  }
  // Waits for 0.6 of the turn only, so the unfolding begins while the turn is still easing out.
  co_await engine::WaitSeconds(0.6f * rotationDuration, engine::TimeStream::Scaled);

  // Unfold on the next three places of the square.
  for (std::size_t k = 1; k < 4; ++k) {
    Transform& t = images[k]->transform();
    // Back under the root, so the pieces no longer follow the pivot and the corner, which is reset
    // to full scale at the next fold.
    t.SetParent(&transform());
    t.SetLocalRotation(engine::Quaternion::identity());
  }
  // Shifts the places by one: p0 p1 p2 p3 becomes p1 p2 p3 p0. Pieces 1 to 3 then take p2, p3 and
  // p0, and p1 is left for the fourth piece.
  std::rotate(positions.begin(), positions.begin() + 1, positions.end());
  for (std::size_t k = 1; k < 4; ++k) {
    Transform& t = images[k]->transform();
    t.SetPosition(positions[k]);
    engine::Scale(t, 1.f, scaleUpDuration).SetEase(Ease::OutQuart);
  }
  // The three scale tweens are not awaited themselves; this wait of equal length keeps the next
  // fold from starting before they end.
  co_await engine::WaitSeconds(scaleUpDuration, engine::TimeStream::Scaled);
}

// ------------------------------------------------------------------ hopping dots

void LoadingSphereAnimation::Awake() {
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    engine::GameObject& child = self.GetChild(i)->gameObject();
    auto* rect = child.GetComponent<engine::ui::RectTransform>();
    // Children without a rect are left out of all three lists. A dot without an image still gets a
    // null entry, so one index means the same dot in each list.
    if (!rect) continue;
    rectTransforms.push_back(rect);
    rectTransformStartPos.push_back(rect->anchoredPosition());
    rectTransformImages.push_back(child.GetComponent<engine::ui::Image>());
  }
  if (!rectTransformStartPos.empty())
    maxDistance = rectTransformStartPos.back().x - rectTransformStartPos.front().x;
}

void LoadingSphereAnimation::OnEnable() {
  // Old tweens and routines have to go before the dots are put back, or they would go on moving
  // them after a second enable.
  engine::TweenSystem::Of(engine()).Kill(engine::TweenId(InstanceId()));
  StopAllRoutines();
  for (std::size_t i = 0; i < rectTransforms.size(); ++i) rectTransforms[i]->SetAnchoredPosition(rectTransformStartPos[i]);
  ColourDots();
  // Hop divides by the speed and needs a first and a last dot. Written as a negation, the test
  // also turns away a speed that is not a number.
  if (rectTransforms.size() < 2 || !(speed > 0)) {
    engine::log::Warning("LoadingSphereAnimation: needs two dots or more and a speed above 0");
    return;
  }
  StartRoutine(Hop());
}

void LoadingSphereAnimation::Update() { ColourDots(); }

void LoadingSphereAnimation::ColourDots() {
  if (rectTransformStartPos.empty()) return;
  const float lastX = rectTransformStartPos.back().x;
  for (std::size_t i = 0; i < rectTransforms.size(); ++i) {
    engine::ui::Image* image = rectTransformImages[i];
    if (!image) continue;
    // A row with no width has one slot, the leftmost.
    const float t = maxDistance > 0
                        ? engine::math::Clamp01((lastX - rectTransforms[i]->anchoredPosition().x) / maxDistance)
                        : 1.f;
    // The leftmost place gives t = 1 and the start colour, the last gives 0 and the end colour.
    // With places from 0 to 100, a dot at 25 has t = 0.75. Clamping keeps a dot outside the row
    // within the two colours.
    image->SetColor(engine::Color::Lerp(endColor, startColor, t));
  }
}

engine::Routine LoadingSphereAnimation::Hop() {
  const engine::TweenId id(InstanceId());
  const std::size_t count = rectTransforms.size();
  // Five dots at speed 2 give a slide of 2.5 seconds and hops of 0.5 seconds each.
  const float slide = static_cast<float>(count) / speed;
  const float hop = 1 / speed;
  while (true) {
    // Gives way once per round before the tweens start. The shared id on the tweens is what lets
    // OnEnable kill them all.
    co_await engine::NextFrame();
    // The first dot slides to the last place while the others hop one place back over it.
    engine::AnchorPos(*rectTransforms[0], rectTransformStartPos[count - 1], slide).SetId(id);
    // Each jump is awaited before the next begins, so the dots hop one after another while the
    // slide runs on beside them.
    for (std::size_t i = 1; i < count; ++i) {
      engine::Tween jump = engine::JumpAnchorPos(*rectTransforms[i], rectTransformStartPos[i - 1], 100, 1, hop).SetId(id);
      co_await jump;
    }
    // And back: the first dot slides home, the others hop home from the last one down.
    engine::AnchorPos(*rectTransforms[0], rectTransformStartPos[0], slide).SetId(id);
    // The index is unsigned, so the loop stops at 1 and never counts below 0; dot 0 is already
    // covered by the slide. The negative height turns these jumps the other way.
    for (std::size_t i = count - 1; i >= 1; --i) {
      engine::Tween jump = engine::JumpAnchorPos(*rectTransforms[i], rectTransformStartPos[i], -100, 1, hop).SetId(id);
      co_await jump;
    }
  }
}

}  // namespace framework
