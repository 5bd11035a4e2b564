#include "content/procedural/props.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/mesh_builder.h"
#include "content/procedural/noise.h"

namespace content {

using engine::Vec3;

namespace {

// The buoy's body above the water: alternating bands up to a cone, round `segments` sides.
void buoyBody(MeshBuilder& b, Rgba band, Rgba between, int segments, bool coneCapped) {
  const float bandHeight = 0.2f;
  for (int i = 0; i < 4; ++i) {
    b.setColor(i % 2 ? between : band);
    const float r0 = 0.38f - 0.04f * i, r1 = 0.38f - 0.04f * (i + 1);
    b.frustum({0, bandHeight * i, 0}, r0, r1, bandHeight, segments, false);
  }
  b.setColor(band);
  b.frustum({0, 0.8f, 0}, 0.22f, 0.06f, 0.3f, segments, coneCapped);
}

}  // namespace

engine::MeshData buoyMesh(Rgba band, Rgba between) {
  MeshBuilder b;
  // Underwater skirt, then alternating bands up the body, a cone and a top light.
  b.setColor(shade(band, 0.6f));
  b.frustum({0, -0.35f, 0}, 0.22f, 0.38f, 0.35f, 12, true);
  buoyBody(b, band, between, 12, true);
  b.setColor(hex(0xFFE14D));
  b.sphere({0, 1.16f, 0}, {0.07f, 0.07f, 0.07f}, 8, 5);
  return b.take();
}

engine::MeshData buoyColliderMesh() {
  MeshBuilder b;
  b.frustum({0, -1.2f, 0}, 0.45f, 0.45f, 2.4f, 12, true, true);
  return b.take();
}

engine::MeshData distantBuoyMesh(Rgba band, Rgba between) {
  // The same bands and cone on six sides; no skirt under the water, no lamp on top.
  MeshBuilder b;
  buoyBody(b, band, between, 6, false);
  return b.take();
}

engine::MeshData rockMesh(std::uint32_t seed, float radius, int subdivisions) {
  MeshBuilder b;
  const Rgba dark = hex(0x5E6369), light = hex(0x9A9FA6);
  // Lumpy, a little flattened, sitting on its base.
  auto shape = [&](Vec3 d) {
    const float n = valueNoise3(d * 1.6f, seed) * 0.55f + valueNoise3(d * 3.5f, seed + 7) * 0.25f;
    return radius * (0.7f + n);
  };
  b.setColor(dark);
  b.setTransform(glm::scale(engine::Mat4(1.f), Vec3(1.f, 0.7f, 1.f)));
  b.icosphere({0, radius * 0.55f, 0}, subdivisions, shape);
  b.resetTransform();
  engine::MeshData m = b.take();
  // Colour by height and facing: lighter tops, a touch of moss on the upper faces.
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const float up = std::max(m.normals[i].y, 0.f);
    const float h = std::clamp(m.positions[i].y / (radius * 1.4f), 0.f, 1.f);
    Rgba c = mix(dark, light, 0.3f + 0.5f * h + 0.2f * hashUnit(int(i / 3), 0, seed));
    if (up > 0.8f) c = mix(c, hex(0x6C8A4A), 0.35f);
    m.colors[i] = toVec4(c);
  }
  return m;
}

engine::MeshData rampMesh(float width, float length, float height) {
  MeshBuilder b;
  const float hw = width / 2;
  const Vec3 inside{0, height / 3, length * 0.6f};
  // The slope in chevron-like bands, bright enough to read from a distance.
  const int bands = 8;
  for (int i = 0; i < bands; ++i) {
    const float z0 = length * i / bands, z1 = length * (i + 1) / bands;
    const float y0 = height * i / bands, y1 = height * (i + 1) / bands;
    b.setColor(i % 2 ? hex(0xFFFFFF) : hex(0xFF6A13));
    b.flatQuad({-hw, y0, z0}, {hw, y0, z0}, {hw, y1, z1}, {-hw, y1, z1}, inside);
  }
  b.setColor(hex(0x8A5A32));  // timber sides and back
  b.flatTriangle({-hw, 0, 0}, {-hw, 0, length}, {-hw, height, length}, inside);
  b.flatTriangle({hw, 0, 0}, {hw, 0, length}, {hw, height, length}, inside);
  b.flatQuad({-hw, 0, length}, {hw, 0, length}, {hw, height, length}, {-hw, height, length},
             inside);
  // Side rails along the slope.
  b.setColor(hex(0x2B2F36));
  for (float x : {-hw, hw}) {
    const float a = std::atan2(height, length);
    b.setTransform(glm::translate(engine::Mat4(1.f), Vec3(x, height / 2 + 0.08f, length / 2)) *
                   glm::rotate(engine::Mat4(1.f), -a, Vec3(1, 0, 0)));
    b.box({0, 0, 0}, {0.12f, 0.16f, std::hypot(length, height)});
  }
  b.resetTransform();
  return b.take();
}

GantryModel finishGantry(float span) {
  GantryModel g;
  MeshBuilder f;
  const float hs = span / 2, postHeight = 6.f;
  for (float x : {-hs, hs}) {
    f.setColor(hex(0x2B2F36));
    f.box({x, -0.5f, 0}, {1.4f, 1.2f, 1.4f});  // floats under the posts
    for (int i = 0; i < 6; ++i) {              // striped posts
      f.setColor(i % 2 ? hex(0xF4F4F4) : hex(0xE5262E));
      f.box({x, postHeight * (i + 0.5f) / 6, 0}, {0.6f, postHeight / 6, 0.6f});
    }
  }
  f.setColor(hex(0x2B2F36));
  f.box({0, postHeight + 0.25f, 0}, {span + 0.8f, 0.5f, 0.7f});
  g.frame = f.take();

  MeshBuilder b;
  const float top = postHeight - 0.05f, bottom = postHeight - 2.2f, w = hs - 0.35f;
  for (float z : {-0.31f, 0.31f}) {
    const float dir = z < 0 ? -1.f : 1.f;
    // Mirror u on the back so the text reads the right way from both sides.
    const UvRect uv = dir < 0 ? UvRect{0, 0, 1, 1} : UvRect{1, 0, 0, 1};
    b.flatQuad({-w, bottom, z}, {w, bottom, z}, {w, top, z}, {-w, top, z}, {0, top, 0}, uv);
  }
  g.banner = b.take();
  return g;
}

}  // namespace content
