/*
 * Turns the data of one track into a finished layout. The centre line comes from the track's
 * points and the ground from both, and the meshes, ramps, start slots and placements are then
 * derived from these. Costly meshes can be handed in ready made; the rest is computed on each
 * build. Heights are settled only after things have been placed along the course, and the bounds
 * are grown last, once the meshes exist.
 */
#include "content/tracks/track_layout.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/borders.h"
#include "content/tracks/centre_line.h"
#include "content/tracks/mesh_build.h"
#include "content/tracks/ramp_mesh.h"
#include "content/tracks/ribbons.h"
#include "content/tracks/track_cache.h"
#include "content/tracks/track_rules.h"

namespace content {
namespace {

// Floating things ride on the water; the rest stand on the ground (rocks half sunk).
void settle(std::vector<Placement>& placements, const Ground& ground, float waterLevel) {
  for (Placement& p : placements) {
    const float y = ground.height({p.position.x, p.position.z});
    p.position.y = placementKind(p.type)->floats ? waterLevel : y;
  }
}

// Land scenery that would stand in the water (a row passing another leg) is left out.
void dropWet(std::vector<Placement>& placements, float waterLevel) {
  // Relies on settle having stored the ground height in y. With water at 0, a tree on ground at
  // 0.2 goes and one at 0.5 stays.
  std::erase_if(placements, [&](const Placement& p) {
    return !placementKind(p.type)->floats && p.position.y < waterLevel + 0.3f;
  });
}

std::vector<Ramp> placeRamps(const TrackData& track, const CentreLine& line) {
  std::vector<Ramp> out;
  for (const RampData& entry : track.ramps) {
    Ramp r;
    r.pose = rampPose(line, entry);
    // Mesh and colliders are in the ramp's own space with y = 0 at the water line, so the pose's
    // height has to be the water level.
    r.pose.position.y = track.water.level;
    r.shape = entry;
    r.mesh = buildRampMesh(entry);
    r.colliders = buildRampColliders(entry);
    out.push_back(std::move(r));
  }
  return out;
}

void growBounds(Bounds& b, const engine::MeshData& mesh) {
  for (const engine::Vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
}

}  // namespace

std::shared_ptr<const engine::MeshData> TrackLayout::shared(const engine::MeshData& mesh) const {
  // While this layout is the one its keeper points to, the result shares ownership of the whole
  // layout and merely points at the mesh, which must therefore be part of it. If the keeper has
  // expired or belongs to another layout, the mesh is copied instead.
  if (auto owner = keeper.lock(); owner.get() == this)
    return std::shared_ptr<const engine::MeshData>(owner, &mesh);
  return std::make_shared<const engine::MeshData>(mesh);
}

std::size_t TrackLayout::triangleCount() const {
  // Counts the ramps' visible meshes but neither the colliders, the border solids nor mapGround.
  std::size_t n = water.triangleCount() + navSurface.triangleCount() + banks.triangleCount() +
                  lakeBed.triangleCount();
  for (const Ramp& r : ramps) n += r.mesh.triangleCount();
  return n + borders.triangleCount();
}

// The same six parts that buildTrack takes back through `made`; one added here must be added there
// too.
TrackMeshes meshesOf(const TrackLayout& t) {
  return {t.water, t.banks, t.lakeBed, t.borders, t.mapGround, t.borderSolids};
}

TrackLayout buildTrack(const TrackData& track, const TrackMeshes* made) {
  checkTrack(track);
  const CentreLine line(track.points);
  const Ground ground(track, line);

  TrackLayout t;
  t.name = track.name;
  t.scene = track.scene;
  t.laps = track.laps;
  t.lapLength = line.length();
  t.waterLevel = track.water.level;
  t.waypoints = buildWaypoints(line, track.waypoints, track.grid, track.water.level);
  t.navSurface = buildNavSurface(line, track);
  // Ready meshes must come from the same track data, since nothing here compares them with the
  // line and ground just computed.
  if (made) {
    t.water = made->water;
    t.banks = made->banks;
    t.lakeBed = made->lakeBed;
    t.borders = made->borders;
    t.borderSolids = made->borderSolids;
    t.mapGround = made->mapGround;
  } else {
    t.water = buildWater(line, ground, track);
    appendMesh(t.water, buildOpenWater(ground, track));
    GroundMeshes g = buildGround(ground, track);
    t.banks = std::move(g.banks);
    t.lakeBed = std::move(g.lakeBed);
    Borders borders = buildBorders(ground, track);
    t.borders = std::move(borders.mesh);
    t.borderSolids = std::move(borders.solids);
    // From over the whole track a cell four times as wide is still about a pixel.
    TrackData coarse = track;
    // Only the cell size changes, and the heights still come from the same ground: cells of 2 m
    // become 8 m.
    coarse.banks.cellSize *= 4.f;
    GroundMeshes map = buildGround(ground, coarse);
    t.mapGround = std::move(map.banks);
    appendMesh(t.mapGround, map.lakeBed);
  }
  t.ramps = placeRamps(track, line);

  t.grid = gridSlots(line, track.grid);
  for (Pose& slot : t.grid) slot.position.y = track.water.level;
  const CourseSample start = line.at(0.f);
  // Course samples are flat, so their y is the world's z.
  t.finishLine = {{start.position.x, track.water.level, start.position.y},
                  headingOf(start.forward)};
  t.finishWidth = start.width;

  t.buoys = expandPlacements(line, track.buoys, kBuoySeed);
  t.rocks = expandPlacements(line, track.rocks, kRockSeed);
  t.scenery = expandPlacements(line, track.scenery, kScenerySeed);
  settle(t.buoys, ground, track.water.level);
  settle(t.rocks, ground, track.water.level);
  settle(t.scenery, ground, track.water.level);
  // Must follow settle, and applies to scenery alone: rocks and buoys may stand in water.
  dropWet(t.scenery, track.water.level);

  // drawTrackMap sizes its image from these bounds, so they take in banks, bed and borders beyond
  // the ground's own.
  t.trackBounds = ground.bounds();
  growBounds(t.trackBounds, t.banks);
  growBounds(t.trackBounds, t.lakeBed);
  growBounds(t.trackBounds, t.borders);
  t.environment = track.environment;
  t.waterLook = track.water;
  t.tuning = track.tuning;
  return t;
}

}  // namespace content
