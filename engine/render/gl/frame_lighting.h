// The light a camera's frame is lit by: the sun (a directional Light or the scene's
// settings), ambient, the point lights nearest the camera and the caustics projector.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class RenderSettings;
class RenderWorld;
class Texture;

struct PointLightData {
  Vec4 position;  // xyz, range
  Vec4 color;     // colour times intensity, as the shader adds it
};

struct CausticsData {
  bool on = false;
  Mat4 view{1.f};
  Mat4 projection{1.f};
  std::shared_ptr<Texture> texture;  // none: the renderer's own pattern
  float scale = 0.33f;
  float intensity = 1.f;
  Vec3 color{1.f};
  float heightCut = 0.f;
  float underwaterCut = 10.f;
};

struct FrameLighting {
  Vec3 sunDirection{0.f, 1.f, 0.f};  // towards the sun
  Vec3 sunColor{1.f};
  Vec3 ambientSky{0.4f};
  Vec3 ambientGround{0.2f};
  std::vector<PointLightData> pointLights;
  CausticsData caustics;
};

inline constexpr int kMaxPointLights = 8;
// A point light of intensity 1 adds this share of its colour where it stands.
inline constexpr float kPointLightScale = 0.2f;

FrameLighting gatherLighting(RenderWorld& world, const RenderSettings& settings,
                             const Vec3& cameraPosition);

}  // namespace engine
