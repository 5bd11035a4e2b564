/*
 * Gives a projector its world-to-clip matrix and enters it in the scene's render list when it is
 * created.
 */
#include "engine/render/projector.h"

#include "engine/core/game_object.h"
#include "engine/render/render_world.h"
#include "engine/render/view_math.h"

namespace engine {

Mat4 Projector::projectionMatrix() const {
  return orthographic ? orthographicLh(orthographicSize, aspectRatio, nearClip, farClip)
                      : perspectiveLh(fieldOfView, aspectRatio, nearClip, farClip);
}

Mat4 Projector::viewProjection() const {
  // The right-hand matrix applies first: world to eye, then eye to clip.
  return projectionMatrix() * viewMatrixOf(transform());
}

void Projector::onCreate() {
  renderWorld(scene()).projectors.add(this);
}

}  // namespace engine
