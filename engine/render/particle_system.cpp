#include "engine/render/particle_system.h"

#include "engine/render/particle_emitter.h"

namespace engine {

std::vector<ParticleEmitter*> ParticleSystem::emitters() {
  return emitters_.live();
}

void ParticleSystem::frameStep(float dt, float /*unscaledDt*/) {
  for (ParticleEmitter* e : emitters_.live()) e->simulate(dt, random_);
}

}  // namespace engine
