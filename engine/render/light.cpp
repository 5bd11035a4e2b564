/*
 * Enters each light in its scene's render world when created.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace engine {

void Light::onCreate() {
  renderWorld(scene()).lights.add(this);
}

}  // namespace engine
