#pragma once
// On a pooled particle effect: returns it to ParticlePool when its object is switched off.
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace framework {

class ParticleCallBack : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;
  std::string particleTag;

  void OnDisable() override;
};

}  // namespace framework
