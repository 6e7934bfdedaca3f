#pragma once
// The choosing steps: the chest shakes, then grows to its large size while it flies to the
// runner's opened-chest position. The level and daily chest credits its cards first (so a
// player who leaves mid-opening keeps them); the tutorial and bundle chests credit nothing.
#include "engine/tween/animation_curve.h"
#include "shared_ui/chests/chest_sequence.h"

namespace shared_ui {

class ChestSeqChooseChest : public ChestSequence {
 public:
  static constexpr float kShakeDuration = 0.6f;
  static constexpr float kShakeStrength = 29;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kLockFadeDuration = 0.9f;

  float firstSeqChestAnimDuration = 0.6f;
  engine::AnimationCurve firstSeqMoveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

 protected:
  engine::Routine Guide() override;
  // What happens before the shake.
  virtual void BeforeChoose(ChestButton& chest);
  virtual bool FadesLock() const { return true; }
  virtual float WaitBeforeGrowth() const { return 1; }
};

class ChestSeqFTUEChooseChest : public ChestSeqChooseChest {
 protected:
  void BeforeChoose(ChestButton& chest) override;
};

// Daily and store chests: their opener credits the cards when it draws them.
class ChestSeqMainMenuChooseChestDaily : public ChestSeqChooseChest {
 protected:
  void BeforeChoose(ChestButton&) override {}
};

class ChestSeqMainMenuChooseChestBundle : public ChestSeqChooseChest {
 protected:
  void BeforeChoose(ChestButton&) override {}
  bool FadesLock() const override { return false; }
  float WaitBeforeGrowth() const override { return 0.3f; }
};

}  // namespace shared_ui
