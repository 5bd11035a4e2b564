/*
 * Turns the object about the world's vertical axis, so its own tilt doesn't change the axis.
 */
#include "game/craft/rotate_bike.h"

#include "engine/core/transform.h"

namespace game {

void rotateBike::frameStep() {
  transform().rotate({0.f, kDegreesPerFrame, 0.f}, engine::Space::World);
}

}  // namespace game
