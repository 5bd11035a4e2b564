/*
 * Passes each frame's time step to the live emitters, which draw in turn from one random stream,
 * so their order affects the particles they get.
 */
#include "engine/render/particle_system.h"

#include "engine/core/audience.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/particle_emitter.h"

namespace engine {

std::vector<ParticleEmitter*> ParticleSystem::emitters() {
  return emitters_.live();
}

void ParticleSystem::frameStep(float dt, float /*unscaledDt*/) {
  if (!watched(scene_.engine().services())) return;
  for (ParticleEmitter* e : emitters_.live()) e->simulate(dt, random_);
}

}  // namespace engine
