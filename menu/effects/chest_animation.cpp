/*
 * Start subscribes to the button and launches a routine that, cycle after cycle, plays a random
 * shake with a hop and then waits. StopPlaying clears the shared playing flag and settles the
 * chest; the routine notices the flag when its current wait ends.
 */
#include "menu/effects/chest_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace menu {

void ChestAnimation::Start() {
  if (!chestTransform) chestTransform = engine::Ref<engine::GameObject>(&gameObject());
  if (engine::ui::Button* b = chestButton.Get()) {
    engine::CompleteTweens(b->gameObject().transform());
    // Remembers the button actually subscribed to, so OnDestroy removes the listener from it even
    // if chestButton has been reassigned.
    listened_ = chestButton;
    listener_ = b->onClick.AddListener([this] { StopPlaying(); });
  }
  StartRoutine(ChestClosedAnimation());
}

void ChestAnimation::OnDestroy() {
  if (engine::ui::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
  listened_.Reset();
}

engine::Routine ChestAnimation::ChestClosedAnimation() {
  engine::Random& random = engine().random();
  while (playing) {
    engine::GameObject* chest = chestTransform.Get();
    if (!chest) co_return;
    engine::Transform& t = chest->transform();
    const float d = random.Range(shakeDurationMin, shakeDurationMax);
    const float s = random.Range(shakeStrengthMin, shakeStrengthMax);
    // The hop below returns to the position read now, so an unfinished one must land first or the
    // chest would creep away from its place.
    engine::CompleteTweens(t);
    // Keeps the shake's pace about equal at any length: with a minimum of 0.6 s and 8 vibrations,
    // d = 0.8 gives 10.67, cut to 10. A minimum of zero skips the division.
    const int vibrato = shakeDurationMin > 0 ? static_cast<int>(d * static_cast<float>(shakeVibratoMin) / shakeDurationMin)
                                             : shakeVibratoMin;
    // Real time: the wobble runs on the menu's chest screen whatever the game's time scale.
    shake_ = engine::ShakeRotation(t, d, engine::Vector3{0, 0, s}, vibrato, 90, engine::ShakeFade::FadeOut)
                 .SetUpdate(engine::TimeStream::Real)
                 .SetLink(*chest);
    jump_ = engine::LocalJump(t, t.localPosition(), jumpPowerMin, 1, std::max(0.f, d - 0.1f))
                .SetUpdate(engine::TimeStream::Real)
                .SetLink(*chest);
    // Outlasts the shake by a second random span, which is the rest between wobbles.
    engine::WaitSeconds wait(d + random.Range(shakeDurationMin, shakeDurationMax), engine::TimeStream::Real);
    co_await wait;
  }
}

void ChestAnimation::StopPlaying() {
  if (!playing) return;
  playing = false;
  // A wobble still running would turn the chest again after it was stood up: land the hop
  // and end the shake first.
  jump_.Complete();
  // Killed before the angles are zeroed, as a live shake would overwrite them on its next update.
  shake_.Kill();
  if (engine::GameObject* chest = chestTransform.Get()) chest->transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace menu
