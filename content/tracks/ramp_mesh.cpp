#include "content/tracks/ramp_mesh.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec3;

const engine::Vec4 kTop{1.f, 1.f, 1.f, 1.f};  // the texture gives the colour
const engine::Vec4 kSide{0.55f, 0.38f, 0.22f, 1.f};

constexpr float kLip = -0.25f;             // the run-on starts just under the surface
constexpr float kSliceFootHeight = 0.05f;  // a collider slice's foot face, at the least
// Of the mean slope. A gentler curve than the springs can follow at full speed kept
// throwing the craft off the lip at random angles and heights.
constexpr float kFootSlope = 0.6f, kLipSlope = 1.4f;

float meanSlope(const RampData& r) {
  return (r.height - kLip) / r.length;
}

// One flat face (corners in order round its edge) with its own vertices, so the edges
// stay sharp; `outward` only says which way is out.
void face(engine::MeshData& m, const Vec3 (&corners)[4], const Vec3& outward,
          const engine::Vec4& colour) {
  Vec3 n = glm::normalize(glm::cross(corners[2] - corners[0], corners[1] - corners[0]));
  if (glm::dot(n, outward) < 0.f) n = -n;
  std::uint32_t v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = addVertex(m, corners[i], n, {corners[i].x + corners[i].y, corners[i].z}, colour);
  }
  addQuad(m, v[0], v[1], v[2], v[3], n);
}

// Station i of the curve, 0 at the foot to kRampSlices at the lip, in the ramp's space.
float stationZ(const RampData& r, int i) {
  return r.length * static_cast<float>(i) / kRampSlices;
}

}  // namespace

float rampSurfaceSlope(const RampData& r, float z) {
  const float t = std::clamp(z / r.length, 0.f, 1.f);
  return meanSlope(r) * (kFootSlope + (kLipSlope - kFootSlope) * t);
}

float rampSurfaceHeight(const RampData& r, float z) {
  const float t = std::clamp(z / r.length, 0.f, 1.f);
  // The integral of the slope: kFootSlope + kLipSlope = 2, so t = 1 gives the full rise.
  const float rise = kFootSlope * t + (kLipSlope - kFootSlope) * t * t * 0.5f;
  return kLip + meanSlope(r) * r.length * rise;
}

engine::MeshData buildRampMesh(const RampData& r) {
  const float hw = r.width * 0.5f, hl = r.length * 0.5f, bottom = -kRampSink;
  engine::MeshData m;
  // The top as one smooth strip: shared normals down each station, v along the ramp.
  std::uint32_t prevL = 0, prevR = 0;
  for (int i = 0; i <= kRampSlices; ++i) {
    const float z = stationZ(r, i);
    const float y = rampSurfaceHeight(r, z);
    const Vec3 n = glm::normalize(Vec3(0.f, 1.f, -rampSurfaceSlope(r, z)));
    const std::uint32_t l = addVertex(m, {-hw, y, z - hl}, n, {0.f, z / kRampTileMetres}, kTop);
    const std::uint32_t rr = addVertex(m, {hw, y, z - hl}, n, {1.f, z / kRampTileMetres}, kTop);
    if (i > 0) addQuad(m, prevL, l, rr, prevR, n);
    prevL = l;
    prevR = rr;
  }
  // Sides: one quad per slice down to the bottom, on each side.
  for (int i = 0; i < kRampSlices; ++i) {
    const float z0 = stationZ(r, i), z1 = stationZ(r, i + 1);
    const float y0 = rampSurfaceHeight(r, z0), y1 = rampSurfaceHeight(r, z1);
    for (float x : {-hw, hw}) {
      face(m, {{x, y0, z0 - hl}, {x, y1, z1 - hl}, {x, bottom, z1 - hl}, {x, bottom, z0 - hl}},
           {x, 0.f, 0.f}, kSide);
    }
  }
  const float top = rampSurfaceHeight(r, r.length), lip = rampSurfaceHeight(r, 0.f);
  face(m, {{-hw, top, hl}, {-hw, bottom, hl}, {hw, bottom, hl}, {hw, top, hl}}, {0.f, 0.f, 1.f},
       kSide);  // the back wall, the jump's edge
  face(m, {{hw, lip, -hl}, {hw, bottom, -hl}, {-hw, bottom, -hl}, {-hw, lip, -hl}},
       {0.f, 0.f, -1.f}, kSide);
  face(m, {{-hw, bottom, -hl}, {hw, bottom, -hl}, {hw, bottom, hl}, {-hw, bottom, hl}},
       {0.f, -1.f, 0.f}, kSide);
  return m;
}

std::vector<engine::MeshData> buildRampColliders(const RampData& r) {
  const float hw = r.width * 0.5f, hl = r.length * 0.5f, bottom = -kRampSink;
  std::vector<engine::MeshData> out;
  for (int i = 0; i < kRampSlices; ++i) {
    const float s0 = stationZ(r, i), s1 = stationZ(r, i + 1);
    const float h0 = rampSurfaceHeight(r, s0), y1 = rampSurfaceHeight(r, s1);
    // The slice's top runs on back down under the slices before it (the curve bends up,
    // so the line of one step lies below the curve everywhere else), to the foot or the
    // bottom. Slices that merely met end to end stood a face across the way at every
    // joint, an inch under the top: a hull sunk into the top at speed met that face and
    // was stopped dead or flipped, by chance of where it touched.
    const float slope = (y1 - h0) / (s1 - s0);
    const float start = std::max(0.f, s0 - (h0 - bottom - kSliceFootHeight) / slope);
    const float z0 = start - hl, z1 = s1 - hl;
    const float y0 = h0 - slope * (s0 - start);
    engine::MeshData m;
    const Vec3 corners[8] = {{-hw, y0, z0},    {hw, y0, z0},      {hw, y1, z1},
                             {-hw, y1, z1},    {-hw, bottom, z0}, {hw, bottom, z0},
                             {hw, bottom, z1}, {-hw, bottom, z1}};
    for (const Vec3& c : corners) addVertex(m, c, {0.f, 1.f, 0.f}, {0.f, 0.f}, kSide);
    addQuad(m, 0, 3, 2, 1, {0.f, 1.f, 0.f});
    addQuad(m, 4, 5, 6, 7, {0.f, -1.f, 0.f});
    addQuad(m, 0, 1, 5, 4, {0.f, 0.f, -1.f});
    addQuad(m, 3, 7, 6, 2, {0.f, 0.f, 1.f});
    addQuad(m, 0, 4, 7, 3, {-1.f, 0.f, 0.f});
    addQuad(m, 1, 2, 6, 5, {1.f, 0.f, 0.f});
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace content
