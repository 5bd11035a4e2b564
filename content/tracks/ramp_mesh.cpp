#include "content/tracks/ramp_mesh.h"

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec3;

const engine::Vec4 kTop{0.95f, 0.55f, 0.12f, 1.f};
const engine::Vec4 kSide{0.85f, 0.85f, 0.82f, 1.f};

// One flat face (corners in order round its edge) with its own vertices, so the wedge
// keeps sharp edges; `outward` only says which way is out.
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

}  // namespace

engine::MeshData buildRampMesh(const RampData& ramp) {
  const float hw = ramp.width * 0.5f, hl = ramp.length * 0.5f, top = ramp.height;
  const float lip = -0.25f;  // the slope starts just under the surface for a smooth run-on
  const float bottom = -kRampSink;
  // Corners: front (z = -hl) low, back (z = +hl) high; l/r = left (−x) and right.
  const Vec3 fl{-hw, lip, -hl}, fr{hw, lip, -hl}, bl{-hw, top, hl}, br{hw, top, hl};
  const Vec3 flb{-hw, bottom, -hl}, frb{hw, bottom, -hl}, blb{-hw, bottom, hl}, brb{hw, bottom, hl};
  engine::MeshData m;
  face(m, {fl, bl, br, fr}, {0.f, 1.f, -0.3f}, kTop);    // the slope
  face(m, {bl, blb, brb, br}, {0.f, 0.f, 1.f}, kSide);   // back wall, the jump's edge
  face(m, {fr, frb, flb, fl}, {0.f, 0.f, -1.f}, kSide);  // front lip
  face(m, {flb, frb, brb, blb}, {0.f, -1.f, 0.f}, kSide);
  face(m, {fl, flb, blb, bl}, {-1.f, 0.f, 0.f}, kSide);
  face(m, {fr, br, brb, frb}, {1.f, 0.f, 0.f}, kSide);
  return m;
}

}  // namespace content
