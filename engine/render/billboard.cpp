/*
 * Enters each billboard in its scene's render world, where buildDrawList() finds it.
 */
#include "engine/render/billboard.h"

#include "engine/render/render_world.h"

namespace engine {

void Billboard::onCreate() {
  renderWorld(scene()).billboards.add(this);
}

}  // namespace engine
