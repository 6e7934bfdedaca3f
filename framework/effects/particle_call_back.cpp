/*
 * Releases the particle under its tag on disable; without a pool instance it does nothing.
 */
#include "framework/effects/particle_call_back.h"

#include "framework/pooling/particle_pool.h"

namespace framework {

void ParticleCallBack::OnDisable() {
  if (ParticlePool* pool = ParticlePool::Instance()) pool->Release(particle.Get(), particleTag);
}

}  // namespace framework
