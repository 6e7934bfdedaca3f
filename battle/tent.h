#pragma once
// The camp's tent: the enemies' walking target and the camp's feedback (income upgrade text,
// crush on collapse and repair, confetti, particles).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/extensions/tween_time_values.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace battle {

class Tent : public engine::Component {
 public:
  static constexpr float kCrushWeight = 80;
  static constexpr float kCrushSeconds = 0.5f;  // real time

  engine::Ref<engine::GameObject> floatingText;  // the income upgrade text
  framework::TweenTimeValues floatTweenTimeValues{1.f, 0, engine::Ease::OutCubic};
  engine::Ref<engine::GameObject> TentModel;
  engine::Ref<engine::ParticleSystem> blastParticle;
  engine::Ref<engine::ParticleSystem> confetti;
  engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;

  void UpgradeAnimation();
  void PlayUpgradeParticle();
  void CrushTent();
  void FixTent();
  void PlayBlastParticle();

  void Awake() override;
  void Start() override;
};

}  // namespace battle
