#pragma once
// Makes what a removed enemy leaves: a gold pickup where it fell (its template chosen by the
// drop's size) and its experience, given to the player at once.
#include <memory>
#include <vector>

#include "battle/enemy_stats.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "framework/core/singleton.h"

namespace engine {
class Camera;
}

namespace battle {

class Gold;

struct GoldStat {
  int Value = 0;                // the tier takes drops below this value
  engine::Prefab GoldTemplate;  // a Gold pickup
};

class ItemDrop : public framework::Singleton<ItemDrop> {
 public:
  std::vector<GoldStat> goldSpriteList;  // sorted by Value when the component starts
  float collectRange = 0.01f;
  float collectDuration = 0.6f;
  engine::AnimationCurve collectAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  static inline engine::AnimationCurve CollectAnimationCurve;  // shared with the pickups

  void Start() override;

  void DropItem(const EnemyStats& stats, const engine::Transform& at);
  void DropGold(int goldDrop, engine::Vector3 position);
  Gold* CreateCollectable(const GoldStat& tier, engine::Vector3 position, int value);
  void DropXp(int amount);

  // The tier of a drop: the first whose Value is above it; null (logged) when the list is
  // empty.
  const GoldStat* TierFor(int goldDrop) const;

 private:
  engine::GameObject* HeroCart() const;
  engine::Ref<engine::Camera> _camera;  // the main camera, found when the component starts
  bool started_ = false;
};

}  // namespace battle
