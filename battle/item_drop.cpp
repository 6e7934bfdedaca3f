/*
 * Turns an enemy's drop into a gold pickup and experience, handled separately so that a failed
 * gold drop doesn't cost the player the experience. DropGold makes sure the tiers are sorted,
 * TierFor picks one, and CreateCollectable builds the pickup and hands it its value, range,
 * duration and target cart.
 */
#include "battle/item_drop.h"

#include <algorithm>

#include "battle/dolly_cart.h"
#include "battle/dolly_manager.h"
#include "battle/gold.h"
#include "battle/player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "framework/core/qv_debug.h"

namespace battle {

void ItemDrop::Start() {
  // Tiers with the same Value keep their listed order, and the first of them is the one TierFor
  // picks.
  std::stable_sort(goldSpriteList.begin(), goldSpriteList.end(),
                   [](const GoldStat& a, const GoldStat& b) { return a.Value < b.Value; });
  // The curve is static because pickups read it without a link to this component; the last
  // ItemDrop to start sets it for all of them.
  CollectAnimationCurve = collectAnimationCurve;
  _camera = engine::Camera::main(engine());
  started_ = true;
}

void ItemDrop::DropItem(const EnemyStats& stats, const engine::Transform& at) {
  if (stats.GoldDrop > 0) DropGold(stats.GoldDrop, at.position());
  if (stats.XpDrop > 0) DropXp(stats.XpDrop);
}

const GoldStat* ItemDrop::TierFor(int goldDrop) const {
  if (goldSpriteList.empty()) {
    engine::log::Error("ItemDrop: no gold tiers in the scene; the drop is skipped");
    return nullptr;
  }
  // Relies on ascending order. With tiers 5, 20 and 100, a drop of 19 takes tier 20, but a drop of
  // 20 takes tier 100.
  for (const GoldStat& tier : goldSpriteList)
    if (tier.Value > goldDrop) return &tier;
  // A drop at or above the highest Value gets the lowest tier's template, yet the pickup still
  // carries the full amount.
  engine::log::Error("NULLL GOLD");
  return &goldSpriteList.front();
}

void ItemDrop::DropGold(int goldDrop, engine::Vector3 position) {
  if (!started_) Start();  // a drop before the first frame still finds the tiers sorted
  if (const GoldStat* tier = TierFor(goldDrop)) CreateCollectable(*tier, position, goldDrop);
}

engine::GameObject* ItemDrop::HeroCart() const {
  DollyManager* dollies = DollyManager::Instance();
  // Without carts the pickup gets no target, and it then pays without leaving its place.
  if (!dollies || dollies->DollyCarts().empty()) return nullptr;
  DollyCart* cart = dollies->DollyCarts().front().Get();
  return cart ? &cart->gameObject() : nullptr;
}

Gold* ItemDrop::CreateCollectable(const GoldStat& tier, engine::Vector3 position, int value) {
  if (!tier.GoldTemplate) {
    engine::log::Error("ItemDrop: a gold tier without a template; the drop is skipped");
    return nullptr;
  }
  // Placed inside the build, so the pickup reads its path point where it lies.
  const engine::Vector3 at = position + engine::Vector3{0, 1.f / 3.f, 0};
  engine::GameObject& object = engine().Instantiate(
      [&tier, at](engine::GameObject& o) {
        tier.GoldTemplate(o);
        o.transform().SetPosition(at);
      },
      &gameObject(), "Gold");
  Gold* gold = object.GetComponent<Gold>();
  if (!gold) {
    engine::log::Error("ItemDrop: a gold template without a pickup; removed");
    engine().Destroy(&object);
    return nullptr;
  }
  gold->SetValue(value);
  gold->SetCollectRange(collectRange);
  gold->CollectDuration = collectDuration;
  gold->PlayerTf = HeroCart();
  // Turned to the camera once; the flight changes only the position.
  if (engine::Camera* camera = _camera.Get()) object.transform().LookAt(camera->transform().position());
  return gold;
}

void ItemDrop::DropXp(int amount) {
  if (Player* player = Player::Instance()) player->AddXp(amount);
}

}  // namespace battle
