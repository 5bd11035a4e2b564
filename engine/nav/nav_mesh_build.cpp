#include "engine/nav/nav_mesh_build.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

void DetourMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

namespace {

// The flag every walkable polygon carries; Detour's default filter takes any non-zero.
constexpr unsigned short kWaterFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
constexpr float kCellsBelow = 4.f;

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig makeConfig(const NavGeometry& g, const NavSettings& s) {
  rcConfig c{};
  c.cs = std::max(s.cellSize, 0.01f);
  c.ch = std::max(s.cellHeight, 0.01f);
  c.walkableSlopeAngle = s.maxSlope;
  c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch)));
  c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // Long outline edges are fine on open water; fewer polygons keep paths short.
  c.maxEdgeLen = static_cast<int>(24.f / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = kMaxVertsPerPoly;
  c.detailSampleDist = c.cs * 6.f;
  c.detailSampleMaxError = c.ch;
  rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
  // Recast lifts a surface to the next cell boundary above it. Starting the grid half a
  // cell under the lowest surface puts that boundary half a cell up, which toDetour takes
  // off again: the lowest water lies exactly on its mesh, any other within half a cell.
  c.bmin[1] -= (kCellsBelow + 0.5f) * c.ch;
  c.bmax[1] += s.agentHeight + 1.f;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Triangles flat enough to stand on, whichever way they are wound.
std::vector<unsigned char> walkableAreas(const NavGeometry& g, float maxSlope) {
  const float minUp = std::cos(glm::radians(maxSlope));
  std::vector<unsigned char> areas(g.indices.size() / 3, RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const Vec3& a = g.vertices[g.indices[3 * t]];
    const Vec3 n =
        glm::cross(g.vertices[g.indices[3 * t + 1]] - a, g.vertices[g.indices[3 * t + 2]] - a);
    const float len = glm::length(n);
    if (len > 1e-12f && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

bool rasterize(rcContext& ctx, const NavGeometry& g, const rcConfig& c, const NavSettings& s,
               rcHeightfield& solid) {
  if (!rcCreateHeightfield(&ctx, solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
    return false;
  const auto areas = walkableAreas(g, s.maxSlope);
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                            g.indices.data(), areas.data(), static_cast<int>(areas.size()), solid,
                            c.walkableClimb))
    return false;
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, solid);
  return true;
}

bool partition(rcContext& ctx, const rcConfig& c, rcHeightfield& solid, rcCompactHeightfield& chf) {
  return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, solid, chf) &&
         rcErodeWalkableArea(&ctx, c.walkableRadius, chf) && rcBuildDistanceField(&ctx, chf) &&
         rcBuildRegions(&ctx, chf, 0, c.minRegionArea, c.mergeRegionArea);
}

bool polygonize(rcContext& ctx, const rcConfig& c, rcCompactHeightfield& chf, rcContourSet& cset,
                rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh) {
  if (!rcBuildContours(&ctx, chf, c.maxSimplificationError, c.maxEdgeLen, cset)) return false;
  if (!rcBuildPolyMesh(&ctx, cset, c.maxVertsPerPoly, pmesh)) return false;
  if (!rcBuildPolyMeshDetail(&ctx, pmesh, chf, c.detailSampleDist, c.detailSampleMaxError, dmesh))
    return false;
  for (int i = 0; i < pmesh.npolys; ++i)
    pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kWaterFlag : 0;
  return true;
}

DetourMeshPtr toDetour(const rcConfig& c, const NavSettings& s, const rcPolyMesh& pmesh,
                       rcPolyMeshDetail& dmesh, std::string& kept) {
  const float lift = 0.5f * c.ch;  // see makeConfig
  for (int i = 0; i < dmesh.nverts; ++i) dmesh.verts[3 * i + 1] -= lift;
  dtNavMeshCreateParams p{};
  p.verts = pmesh.verts;
  p.vertCount = pmesh.nverts;
  p.polys = pmesh.polys;
  p.polyAreas = pmesh.areas;
  p.polyFlags = pmesh.flags;
  p.polyCount = pmesh.npolys;
  p.nvp = pmesh.nvp;
  p.detailMeshes = dmesh.meshes;
  p.detailVerts = dmesh.verts;
  p.detailVertsCount = dmesh.nverts;
  p.detailTris = dmesh.tris;
  p.detailTriCount = dmesh.ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.maxClimb;
  rcVcopy(p.bmin, pmesh.bmin);
  rcVcopy(p.bmax, pmesh.bmax);
  p.bmin[1] -= lift;
  p.bmax[1] -= lift;
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
  kept.assign(reinterpret_cast<const char*>(data), std::size_t(size));
  DetourMeshPtr mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data from here on, even on failure.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) return nullptr;
  return mesh;
}

}  // namespace

// Recast's pipeline, one stage per step: voxelize the water, keep what an agent fits on,
// cut it into regions, trace and simplify their outlines into polygons, hand to Detour.
NavMeshBuild buildNavMesh(const NavGeometry& geometry, const NavSettings& settings) {
  NavMeshBuild out;
  if (geometry.indices.empty()) {
    out.error = "no walkable surface";
    return out;
  }
  rcContext ctx(false);
  const rcConfig cfg = makeConfig(geometry, settings);
  Heightfield solid(rcAllocHeightfield());
  Compact chf(rcAllocCompactHeightfield());
  Contours cset(rcAllocContourSet());
  PolyMesh pmesh(rcAllocPolyMesh());
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!solid || !chf || !cset || !pmesh || !dmesh) {
    out.error = "out of memory";
  } else if (!rasterize(ctx, geometry, cfg, settings, *solid)) {
    out.error = "rasterize failed";
  } else if (!partition(ctx, cfg, *solid, *chf)) {
    out.error = "region partition failed";
  } else if (!polygonize(ctx, cfg, *chf, *cset, *pmesh, *dmesh)) {
    out.error = "polygon mesh failed";
  } else if (pmesh->npolys == 0) {
    out.error = "no walkable area left (surface narrower than the agents?)";
  } else if (!(out.mesh = toDetour(cfg, settings, *pmesh, *dmesh, out.data))) {
    out.error = "detour mesh failed (too many vertices for one tile?)";
  } else {
    out.polygons = pmesh->npolys;
  }
  return out;
}

DetourMeshPtr navMeshFromData(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  auto* data = static_cast<unsigned char*>(dtAlloc(int(bytes.size()), DT_ALLOC_PERM));
  if (!data) return nullptr;
  std::memcpy(data, bytes.data(), bytes.size());
  DetourMeshPtr mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(data);
    return nullptr;
  }
  // With DT_TILE_FREE_DATA the mesh owns the data from here on, even on failure.
  if (dtStatusFailed(mesh->init(data, int(bytes.size()), DT_TILE_FREE_DATA))) return nullptr;
  return mesh;
}

}  // namespace engine
