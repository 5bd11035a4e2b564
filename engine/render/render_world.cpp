/*
 * Looks the render lists up among the scene's systems by type.
 */
#include "engine/render/render_world.h"

#include "engine/core/scene.h"

namespace engine {

RenderWorld& renderWorld(Scene& scene) {
  return scene.system<RenderWorld>();
}

}  // namespace engine
