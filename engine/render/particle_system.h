// Steps every live particle emitter of the scene once per frame with the scaled frame
// time (so a paused game freezes its spray). Its own random stream keeps particle draws
// out of the game's sequence. Particles are only for the eye: when nobody watches (a
// headless benchmark, see Audience) they are not stepped.
#pragma once

#include "engine/core/random.h"
#include "engine/core/scene_system.h"
#include "engine/render/render_world.h"

namespace engine {

class ParticleEmitter;
class Scene;

class ParticleSystem : public SceneSystem {
 public:
  explicit ParticleSystem(Scene& scene) : scene_(scene) {}

  void add(ParticleEmitter* emitter) { emitters_.add(emitter); }
  std::vector<ParticleEmitter*> emitters();
  Random& random() { return random_; }

  void frameStep(float dt, float unscaledDt) override;

 private:
  Scene& scene_;
  LiveList<ParticleEmitter> emitters_;
  Random random_{0x5ba7a5ULL};
};

}  // namespace engine
