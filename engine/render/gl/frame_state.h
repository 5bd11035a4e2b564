// Everything the passes of one camera share: its matrices, the lighting, the settings,
// the renderer's own textures and the depth copy. applyFrame() hands the common part to
// a program, once per program and camera.
#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/render/gl/frame_lighting.h"

namespace engine {

class Camera;
class GpuCache;
class RenderSettings;
class ShaderProgram;
class Texture;

// Textures the renderer makes for itself.
struct BuiltinTextures {
  std::shared_ptr<Texture> clouds, waterDetail, caustics, particle;
};

// Fixed texture units, so a program's samplers never clash.
enum TextureUnit : int {
  kUnitMain = 0,
  kUnitClouds = 1,
  kUnitCaustics = 2,
  kUnitWaterDetail = 3,
  kUnitDepth = 4,
};

struct FrameState {
  const Camera* camera = nullptr;
  Mat4 view{1.f}, projection{1.f}, viewProjection{1.f};
  Vec3 eye{0.f}, forward{kForward};
  float nearClip = 0.3f, farClip = 1000.f;
  float time = 0.f;
  Vec2 targetSize{1.f};
  glm::ivec4 viewport{0};  // the camera's pixels in the target: x, y, width, height
  GLuint depthCopy = 0;    // 0 until the opaque depth has been copied
  // A software rasterizer starts on a part of the frame only once it is handed over (a
  // flush, a target switch, a depth copy): handed over in parts, the raster threads fill
  // the frame's early parts while the calling thread sets up the later ones.
  bool rasterInParts = false;
  const RenderSettings* settings = nullptr;
  FrameLighting lighting;
  const BuiltinTextures* textures = nullptr;
  GpuCache* cache = nullptr;
};

void applyFrame(ShaderProgram& program, const FrameState& frame);

// Turns a window depth d in 0..1 back into eye depth: x / (y - d * z), i.e.
// near * far / (far - d * (far - near)); for shaders that read the depth copy.
inline Vec3 depthToEye(const FrameState& frame) {
  const float n = frame.nearClip, f = frame.farClip;
  return {n * f, f, f - n};
}

// The last texel of the half-size depth copy, for shaders that read it texel by texel
// (a pixel's texel is its position halved; an odd size leaves the last one over).
inline glm::ivec2 depthCopyLast(const FrameState& frame) {
  return glm::max(glm::ivec2(frame.targetSize) / 2, glm::ivec2(1)) - 1;
}

}  // namespace engine
