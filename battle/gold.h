#pragma once
// A gold pickup. It waits where its enemy fell until the hero's cart passes its point of the
// camp path, then flies to the cart along a curve and adds its value, times the income
// multiplier, to the level's coins.
#include "battle/i_collectable.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace battle {

class Gold : public engine::Component, public ICollectable {
 public:
  int Value() const override { return value_; }
  void SetValue(int v) override { value_ = v; }
  float PathPosition() const override { return pathPosition_; }
  void SetPathPosition(float v) override { pathPosition_ = v; }
  float CollectRange() const override { return collectRange_; }
  void SetCollectRange(float v) override { collectRange_ = v; }

  engine::SpriteRenderer* SpriteRenderer();
  bool IsPicked() const { return isPicked; }

  float CollectDuration = 0.6f;
  engine::Ref<engine::GameObject> PlayerTf;  // the hero's cart
  bool canPicked = false;                    // read by no code

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  bool isPicked = false;
  int value_ = 0;
  float pathPosition_ = 0;
  float collectRange_ = 0.01f;
  float timer = 0;
  engine::Vector3 startPos{};
  bool collected_ = false;
};

}  // namespace battle
