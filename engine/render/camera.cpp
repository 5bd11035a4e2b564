/*
 * Turns camera settings into matrices and maps points between the world and the window.
 * screenProjection() bundles both matrices, worldToScreenPoint() applies them and
 * seesScreenPoint() tests the result; screenPointToRay() goes the other way by inverting the same
 * matrices. Each step of one mapping must get the same screen size, since viewport pixels and
 * aspect are worked out from it.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/view_math.h"

namespace engine {

// Passes over cameras that are not live, so callers must be ready for null even when tagged
// objects exist.
Camera* Camera::main(const Scene& scene) {
  for (GameObject* o : scene.findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->isLive()) return c;
  return nullptr;
}

Mat4 Camera::viewMatrix() const {
  return viewMatrixOf(transform());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  return perspectiveLh(fieldOfView, aspect, nearClip, farClip);
}

float Camera::aspect(const Vec2& screenSize) const {
  const float w = screenSize.x * viewport.width, h = screenSize.y * viewport.height;
  // Half the width of a 1280 x 720 window gives 640 / 720, about 0.89; an area without height
  // gives 1 instead of dividing by zero.
  return h > 0.f ? w / h : 1.f;
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, const Vec2& screenSize) const {
  return worldToScreenPoint(world, screenProjection(screenSize));
}

Camera::ScreenProjection Camera::screenProjection(const Vec2& screenSize) const {
  return {viewMatrix(), projectionMatrix(aspect(screenSize)), screenSize};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, const ScreenProjection& p) const {
  const Vec2& screenSize = p.screenSize;
  const Vec4 eye = p.view * Vec4(world, 1.f);
  const Vec4 clip = p.projection * eye;
  // Behind the camera w is negative; dividing anyway mirrors the point, and z says so.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const Vec2 ndc = Vec2(clip) / w;
  const Vec2 origin{viewport.x * screenSize.x, viewport.y * screenSize.y};
  const Vec2 extent{viewport.width * screenSize.x, viewport.height * screenSize.y};
  // Maps -1..1 to the viewport's pixels: with x 0.5 and width 0.5 on 1280 pixels, ndc 0 lands at
  // 640 + 0.5 * 640 = 960.
  return {origin + (ndc * 0.5f + 0.5f) * extent, eye.z};
}

bool Camera::isOnScreen(const Vec3& world, const Vec2& screenSize) const {
  return seesScreenPoint(worldToScreenPoint(world, screenSize), screenSize);
}

bool Camera::seesScreenPoint(const Vec3& s, const Vec2& screenSize) const {
  // The depth test is needed because a point behind the camera is mirrored and could still fall
  // inside the rectangle.
  if (s.z < nearClip || s.z > farClip) return false;
  const float x0 = viewport.x * screenSize.x, y0 = viewport.y * screenSize.y;
  return s.x >= x0 && s.y >= y0 && s.x <= x0 + viewport.width * screenSize.x &&
         s.y <= y0 + viewport.height * screenSize.y;
}

Ray Camera::screenPointToRay(const Vec2& pixel, const Vec2& screenSize) const {
  const Vec2 origin{viewport.x * screenSize.x, viewport.y * screenSize.y};
  const Vec2 extent{viewport.width * screenSize.x, viewport.height * screenSize.y};
  const Vec2 ndc = (pixel - origin) / glm::max(extent, Vec2(1.f)) * 2.f - 1.f;
  const Mat4 inverse = glm::inverse(projectionMatrix(aspect(screenSize)) * viewMatrix());
  const Vec4 nearPoint = inverse * Vec4(ndc, -1.f, 1.f);
  const Vec4 farPoint = inverse * Vec4(ndc, 1.f, 1.f);
  const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  // Both unprojected points lie on a line through the eye, so their difference also fits a ray
  // that starts at the camera, before the near plane.
  return {transform().position(), glm::normalize(b - a)};
}

void Camera::onCreate() {
  renderWorld(scene()).cameras.add(this);
}

Vec2 screenSize(const Scene& scene) {
  if (auto* backend = scene.engine().services().get<RenderBackend>())
    return {float(backend->width()), float(backend->height())};
  return {1280.f, 720.f};
}

}  // namespace engine
