/*
 * Reacts to what enters the dummy's trigger: the spawner's body stops its walk, and a guardian's
 * body takes it off the spawner's list and shrinks it until it is destroyed. The spawner does the
 * moving and reads CanWalk for it. A dummy already stopped can still be shrunk by a guardian.
 */
#include "devtools/dev_scenes/test_enemy.h"

#include "battle/guardian.h"
#include "devtools/dev_scenes/test_spawner_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace devtools {

void TestEnemy::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body || dying_) return;
  if (body->GetComponent<TestSpawnerManager>()) {
    CanWalk = false;
    return;
  }
  if (!body->GetComponent<battle::Guardian>()) return;
  // Set before anything else, so later touches return early and the tween starts once.
  dying_ = true;
  if (TestSpawnerManager* spawner = TestSpawnerManager::Instance()) spawner->Remove(*this);
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Scale(transform(), kShrinkScale, kShrinkSeconds)
      .SetEase(engine::Ease::InBounce)
      .SetLink(gameObject())
      .OnComplete([self] {
        // The callback holds a Ref instead of `this`, because the object may be gone by the time
        // the tween completes.
        engine::GameObject* o = self.Get();
        if (!o) return;
        engine::CompleteTweens(o->transform());
        o->engine().Destroy(o);
      });
}

}  // namespace devtools
