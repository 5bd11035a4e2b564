// A small software rasteriser for looking at the meshes: orthographic, z-buffered,
// Lambert-lit vertex colours times an optional texture, fitted to the picture.
#pragma once

#include <vector>

#include "content/procedural/image.h"
#include "engine/core/mesh_data.h"

namespace content {

struct PreviewPart {
  const engine::MeshData* mesh;
  const Image* texture = nullptr;  // sampled by uv (v up) when set
  engine::Mat4 transform{1.f};
};

// The world turned by `yawDegrees` about y, then tilted by `pitchDegrees` about x, seen
// looking along +z (yaw 0 looks at a craft's stern, 180 at its bow).
Image renderPreview(const std::vector<PreviewPart>& parts, float yawDegrees, float pitchDegrees,
                    int width, int height, Rgba background);

}  // namespace content
