#include "content/prefabs/spray_look.h"

#include <memory>

#include "content/procedural/spray_art.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// Seconds of its flight a streak spans: a drop thrown at 4 m/s draws about twice as long
// as it is wide, one falling fast at the end of its arc longer still.
constexpr float kStreakSeconds = 0.15f;

const std::shared_ptr<engine::Material>& sprayMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto texture = std::make_shared<engine::Texture>(sprayStreakImage, "Spray streaks");
    texture->wrap = engine::Texture::Wrap::Clamp;
    auto m = std::make_shared<engine::Material>(engine::shaders::kParticles, "Spray");
    m->setMainTexture(std::move(texture));
    m->setBlend(engine::Material::Blend::Alpha);
    return m;
  }();
  return material;
}

}  // namespace

void dressAsSpray(engine::ParticleEmitter& emitter) {
  emitter.material = sprayMaterial();
  emitter.stretch = kStreakSeconds;
}

}  // namespace content
