// Throws its material onto the geometry in front of it, along its forward axis, through
// an orthographic or perspective frustum. The water's caustics come from one of these.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Projector : public ComponentOf<Projector> {
 public:
  std::shared_ptr<Material> material;
  bool orthographic = true;
  float orthographicSize = 10.f;  // half height of the area, world units
  float fieldOfView = 60.f;       // degrees, when perspective
  float nearClip = 0.1f;
  float farClip = 100.f;
  float aspectRatio = 1.f;

  // Eye space of the projector to its clip space (x, y in -1..1 inside its area).
  Mat4 projectionMatrix() const;
  // World to the projector's clip space.
  Mat4 viewProjection() const;

 protected:
  void onCreate() override;
};

}  // namespace engine
