/*
 * Orbits a target from three stored values: heading, pitch and distance. The frame step turns a
 * swipe into heading and picks the drift side; the after-frame step adds drift and zoom, applies
 * the limits and rebuilds the whole pose, so nothing accumulates in the transform itself. Pitch
 * comes from the starting pose, as swipes change only the heading.
 */
#include "game/craft/touch_camera.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/screen.h"

namespace game {

float touchCamera::ClampAngle(float angle, float min, float max) {
  if (angle < -180.f) angle += 180.f;
  if (angle > 180.f) angle -= 180.f;
  return std::clamp(angle, min, max);
}

void touchCamera::onStart() {
  const engine::Screen* screen = services().get<engine::Screen>();
  const engine::Screen size = screen ? *screen : engine::Screen{};
  TouchArea = {{0.f, 0.f}, {float(size.width), float(size.height)}};
  const engine::Vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = angles.x;
  distanceCurrent = distanceInitial;
  // Adds to the constraints already set, so physics can't turn a camera that has a body.
  if (auto* body = gameObject().getComponent<engine::Rigidbody>())
    body->setConstraints(body->constraints() | engine::Freeze::Rotation);
}

// Swipes turn the orbit by how far the finger is from where it went down.
void touchCamera::frameStep() {
  const engine::Input* input = services().get<engine::Input>();
  if (!input || input->touchCount() < 1) return;
  const engine::Touch& touch = input->touches().front();
  if (!TouchArea.contains(touch.position)) return;
  if (touch.phase == engine::TouchPhase::Began) {
    startPos = touch.position;
  } else if (touch.phase == engine::TouchPhase::Moved) {
    const float dx = touch.position.x - startPos.x;
    // The start point stays put during a swipe, so each moved step adds the whole offset again: a
    // finger held around 180 pixels to the right adds 2 degrees per such step.
    x += dx / kPixelsPerDegree;
    right = dx >= 0.f;
    left = dx < 0.f;
    const float dy = touch.position.y - startPos.y;
    upperRight = dy >= 0.f;
    upperLeft = dy < 0.f;
  }
}

void touchCamera::afterFrameStep() {
  const engine::GameObject* shown = target.get();
  if (!shown) return;
  // Before the first swipe `right` is false, so the heading starts out drifting downwards.
  x += right ? kDriftPerFrame : -kDriftPerFrame;
  if (const engine::Input* input = services().get<engine::Input>()) {
    distanceCurrent -= input->axis("Mouse ScrollWheel") * scrollSpeed;
    distanceCurrent += pinch(*input);
  }
  // Clamped after both zoom inputs, so together they can't pass the limits.
  distanceCurrent = std::clamp(distanceCurrent, distanceMin, distanceMax);
  y = ClampAngle(y, float(yMinLimit), float(yMaxLimit));
  const engine::Quat rotation = engine::fromEuler({y + kPitchOffset, x, 0.f});
  transform().setRotation(rotation);
  // Backing off along the camera's own view axis keeps the target in the centre of the picture.
  transform().setPosition(rotation * engine::Vec3(0.f, 0.f, -distanceCurrent) +
                          shown->transform().position());
}

// Change of distance from two fingers: spreading them moves closer.
float touchCamera::pinch(const engine::Input& input) const {
  if (input.touchCount() < 2) return 0.f;
  const engine::Touch& t0 = input.touches()[0];
  const engine::Touch& t1 = input.touches()[1];
  const float now = glm::length(t0.position - t1.position);
  const float before =
      glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
  // The negative divisor makes spreading shorten the distance: fingers going from 200 to 300
  // pixels apart give -1.
  return (now - before) / kPinchPixelsPerUnit;
}

void touchCamera::remapReferences(const engine::CloneMap& map) {
  target = map.map(target.get());
}

}  // namespace game
