/*
 * Shrinks the hero in Start and grows it to its base size on the level start event, or at once if
 * the level is already running.
 */
#include "battle/player_guardian.h"

#include "battle/level_screen_hooks.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace battle {

void PlayerGuardian::SetLevelProperties(int level) {
  // The base call comes first, so the merge level ends at 0 whatever it does.
  Guardian::SetLevelProperties(level);
  _mergeLevel = 0;
}

void PlayerGuardian::Start() {
  engine::CompleteTweens(transform());
  transform().SetLocalScale(engine::Vector3::one() * kHiddenScale);
  if (ILevelStartSource* source = FindLevelStartSource(engine())) {
    levelStart_ = source;
    levelStartToken_ = source->OnLevelStart().Subscribe([this] { ScaleUp(); });
    // A first tap can start the level before the hero's first frame.
    if (source->HasLevelStarted()) ScaleUp();
  }
}

void PlayerGuardian::OnDestroy() {
  // The subscribed callback captures this, so it must be removed before the hero goes.
  if (ILevelStartSource* source = levelStart_.Get()) source->OnLevelStart().Unsubscribe(levelStartToken_);
  levelStart_.Reset();
}

void PlayerGuardian::ScaleUp() {
  engine::Scale(transform(), engine::Vector3::one() * BaseScale(), kScaleUpDuration).SetLink(gameObject());
}

}  // namespace battle
