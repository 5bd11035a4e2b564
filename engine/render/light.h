// A light: the sun (directional, shining along its object's forward axis) or a point
// light such as a craft's brake light, with colour, intensity and range.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Light : public ComponentOf<Light> {
 public:
  enum class Type { Directional, Point };

  Type type = Type::Point;
  Vec4 color{1.f};
  float intensity = 1.f;
  float range = 10.f;  // point lights fade to nothing at this distance

 protected:
  void onCreate() override;
};

}  // namespace engine
