#pragma once
// A pickup waiting on the ground for the hero's cart.
namespace battle {

class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual int Value() const = 0;
  virtual void SetValue(int v) = 0;
  virtual float PathPosition() const = 0;
  virtual void SetPathPosition(float v) = 0;
  virtual float CollectRange() const = 0;
  virtual void SetCollectRange(float v) = 0;
};

}  // namespace battle
