// The scene's look: sky gradient, ambient light, the sun and distance fog. Content sets
// the fields after taking it with scene.system<RenderSettings>(); an enabled directional
// Light, when the scene has one, stands in for the sun direction, colour and intensity.
#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace engine {

class Scene;

class RenderSettings : public SceneSystem {
 public:
  explicit RenderSettings(Scene&) {}

  enum class Fog { Off, Linear, Exponential };

  Vec4 skyTopColor{0.20f, 0.42f, 0.80f, 1.f};
  Vec4 skyHorizonColor{0.70f, 0.82f, 0.94f, 1.f};
  Vec4 groundColor{0.32f, 0.36f, 0.34f, 1.f};  // the sky dome below the horizon
  Vec4 ambientColor{0.42f, 0.48f, 0.56f, 1.f};
  float ambientIntensity = 1.f;
  Vec3 sunDirection = glm::normalize(Vec3(-0.45f, -0.75f, 0.5f));  // the way light travels
  Vec4 sunColor{1.f, 0.95f, 0.86f, 1.f};
  float sunIntensity = 1.1f;
  float sunDiscSize = 1.f;  // 0 hides the sun in the sky
  Fog fog = Fog::Linear;
  Vec4 fogColor{0.70f, 0.80f, 0.90f, 1.f};
  float fogDensity = 0.008f;  // exponential
  float fogStart = 60.f;      // linear
  float fogEnd = 420.f;
};

}  // namespace engine
