// The five built tracks: waypoints round a closed loop, water over every waypoint and no
// bank there, ramps on the water and off the grid, a grid that fits, a clear racing line,
// and meshes a renderer and a physics world can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "content/tracks/data_dir.h"
#include "content/tracks/ramp_mesh.h"
#include "content/tracks/track_layout.h"
#include "content/tracks/track_rules.h"
#include "game/facts/waypoints.h"

namespace content {
namespace {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

// The parameter is a catalogue track name, and each TEST_P body runs once for every name in the
// instantiation further down.
class TrackLayoutTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Builds a track on first request and shares it between the tests of this process, since
  // building is repeated work. References into a std::map stay valid as other tracks are added,
  // and they are const, so one test cannot alter what the next one sees. If loading throws,
  // nothing is stored and the next call tries again.
  static const TrackLayout& track(const std::string& name) {
    static std::map<std::string, TrackLayout> built;
    auto it = built.find(name);
    if (it == built.end()) it = built.emplace(name, buildTrack(loadTrack(name))).first;
    return it->second;
  }
  const TrackLayout& t() const { return track(GetParam()); }
};

// The ground plane view: z ends up in the Vec2's `y`, so `.y` in the helpers below means z.
Vec2 xz(const Vec3& p) {
  return {p.x, p.z};
}

// Yaw is in degrees from +z towards +x: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 headingVector(float yaw) {
  return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

// Height where a vertical line through `at` meets the mesh (the highest hit), if it does.
std::optional<float> verticalHit(const MeshData& mesh, const Vec2& at) {
  std::optional<float> best;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    // Twice the signed area of the triangle seen from above. Near zero the face is vertical or
    // degenerate and has no single height at a point, so it is skipped before the divisions.
    const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::fabs(d) < 1e-9f) continue;
    // The weights of a and b; c has the rest. With a (0, 0), b (0, 10) and c (10, 0) in x and z,
    // the point (2, 3) gives d = -100, u = 0.5 and v = 0.3, leaving 0.2 for c. The point is inside
    // when no weight is negative, and the same weights blend the heights.
    const float u = ((b.z - c.z) * (at.x - c.x) + (c.x - b.x) * (at.y - c.z)) / d;
    const float v = ((c.z - a.z) * (at.x - c.x) + (a.x - c.x) * (at.y - c.z)) / d;
    // The small slack keeps a point on an edge shared by two triangles from being rounded out of
    // both.
    if (u < -1e-4f || v < -1e-4f || u + v > 1.f + 1e-4f) continue;
    const float y = a.y * u + b.y * v + c.y * (1.f - u - v);
    if (!best || y > *best) best = y;
  }
  return best;
}

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
  const Vec2 ab = b - a;
  // Clamping makes a point beyond an end measure to that end: for a (0, 0), b (10, 0) and p (13,
  // 4), u is 1.3, becomes 1, and the distance is 5. The two ends must differ, or this divides by
  // zero.
  const float u = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::length(p - (a + ab * u));
}

// Distance to the racing line: the loop through the waypoints.
float distanceToRacingLine(const TrackLayout& t, const Vec2& p) {
  float best = 1e9f;
  for (std::size_t i = 0; i < t.waypoints.size(); ++i) {
    const Vec2 a = xz(t.waypoints[i].position);
    const Vec2 b = xz(t.waypoints[(i + 1) % t.waypoints.size()].position);
    best = std::min(best, distanceToSegment(p, a, b));
  }
  return best;
}

// A failed ASSERT here returns from this helper, not from the calling test, which goes on with its
// other checks.
void expectValidMesh(const MeshData& m, bool facesUp) {
  ASSERT_FALSE(m.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  EXPECT_EQ(m.normals.size(), m.positions.size());
  EXPECT_EQ(m.uvs.size(), m.positions.size());
  EXPECT_EQ(m.colors.size(), m.positions.size());
  // Must come before the winding loop, which uses the indices to read positions without checking
  // them.
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
  for (const Vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.f, 1e-3f);
  // Ramps stop here, since a closed solid also has faces that look sideways and down.
  if (!facesUp) return;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
               c = m.positions[m.indices[i + 2]];
    // Counter-clockwise seen from above in left-handed axes: cross(c - a, b - a) points up.
    ASSERT_GT(glm::cross(c - a, b - a).y, 0.f) << "triangle " << i / 3 << " faces down";
  }
}

TEST_P(TrackLayoutTest, WaypointsRunInOrderRoundAClosedLoop) {
  const std::vector<Waypoint>& w = t().waypoints;
  ASSERT_GT(w.size(), 50u);
  // The first waypoint's distance along the lap serves as the nominal spacing for the whole loop.
  const float spacing = w.front().distance;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const Waypoint& a = w[i];
    const Waypoint& b = w[(i + 1) % w.size()];  // the last joins the first
    const float gap = glm::length(b.position - a.position);
    // Evenly spaced, each facing along the course towards the next, but for the stretch
    // over the grid, where none may lie.
    const Vec2 toNext = glm::normalize(xz(b.position - a.position));
    // The exception is the gap between the last two waypoints: with 60 of them, from 58 to 59, the
    // one on the finish line. The gap that closes the loop, from 59 back to 0, must be regular
    // like the rest.
    if (i + 2 != w.size()) {
      // The gap is a straight line, which across a bend is shorter than the course itself, so more
      // room is left below the spacing than above it.
      EXPECT_GT(gap, 0.9f * spacing) << "after waypoint " << i;
      EXPECT_LT(gap, 1.05f * spacing) << "after waypoint " << i;
      // A dot product of 0.95 allows about 18 degrees between the heading and the next waypoint;
      // the 0.8 used over the grid allows about 37.
      EXPECT_GT(glm::dot(headingVector(a.yaw), toNext), 0.95f) << "waypoint " << i;
    } else {
      EXPECT_LT(gap, 6.f * spacing) << "over the grid";
      EXPECT_GT(glm::dot(headingVector(a.yaw), toNext), 0.8f) << "waypoint " << i;
    }
    EXPECT_FLOAT_EQ(a.position.y, t().waterLevel);
    // Distance drops back when the last waypoint wraps to the first, so that pair is not compared.
    if (i + 1 < w.size()) {
      EXPECT_LT(a.distance, b.distance);
    }
  }
  EXPECT_LT(glm::length(w.back().position - t().finishLine.position), 0.5f);
  EXPECT_EQ(w.front().name, "WaypointStart");
  EXPECT_EQ(w.back().name, "WaypointEnd");
  const std::set<std::string> names{"Waypoint", "left_turn", "right_turn"};
  int turns = 0;
  for (std::size_t i = 1; i + 1 < w.size(); ++i) {
    EXPECT_TRUE(names.count(w[i].name)) << w[i].name;
    turns += w[i].name != "Waypoint";
  }
  EXPECT_GT(turns, 0);
}

TEST_P(TrackLayoutTest, WaterCoversEveryWaypointAndTheBanksNone) {
  for (const Waypoint& w : t().waypoints) {
    const std::optional<float> water = verticalHit(t().water, xz(w.position));
    // An ASSERT, because the next line reads the optional's value.
    ASSERT_TRUE(water) << w.distance << " m along";
    EXPECT_FLOAT_EQ(*water, t().waterLevel);
    EXPECT_TRUE(verticalHit(t().navSurface, xz(w.position)));
    // Any hit counts whatever its height, so a bank hidden under the water fails as well.
    EXPECT_FALSE(verticalHit(t().banks, xz(w.position))) << w.distance << " m along";
    const std::optional<float> bed = verticalHit(t().lakeBed, xz(w.position));
    ASSERT_TRUE(bed);
    EXPECT_LT(*bed, t().waterLevel - 1.f);
  }
}

TEST_P(TrackLayoutTest, RampsSitOnTheWaterAwayFromTheGrid) {
  ASSERT_FALSE(t().ramps.empty());
  for (const Ramp& r : t().ramps) {
    EXPECT_STREQ(r.tag, "ramp");
    EXPECT_FLOAT_EQ(r.pose.position.y, t().waterLevel);
    const Vec2 f = headingVector(r.pose.yaw), side(f.y, -f.x);
    for (float along : {-0.5f, 0.5f}) {
      for (float across : {-0.5f, 0.5f}) {
        const Vec2 corner =
            xz(r.pose.position) + f * (along * r.shape.length) + side * (across * r.shape.width);
        EXPECT_TRUE(verticalHit(t().navSurface, corner)) << "a ramp corner leaves the course";
      }
    }
    for (const Pose& slot : t().grid) {
      EXPECT_GT(glm::length(r.pose.position - slot.position), 15.f + r.shape.length * 0.5f);
    }
    expectValidMesh(r.mesh, false);
    // Every face wound to face the way its normals point: out of the solid.
    for (std::size_t i = 0; i < r.mesh.indices.size(); i += 3) {
      const Vec3 a = r.mesh.positions[r.mesh.indices[i]];
      const Vec3 b = r.mesh.positions[r.mesh.indices[i + 1]];
      const Vec3 c = r.mesh.positions[r.mesh.indices[i + 2]];
      EXPECT_GT(glm::dot(glm::cross(c - a, b - a), r.mesh.normals[r.mesh.indices[i]]), 0.f);
    }
    // A kicker: gentle at the foot, steep at the lip, and the solid the craft meets is the
    // surface it sees.
    const float hl = r.shape.length * 0.5f;
    const float foot = content::rampSurfaceSlope(r.shape, 0.f);
    EXPECT_LT(foot, 0.2f);
    EXPECT_GT(content::rampSurfaceSlope(r.shape, r.shape.length), std::max(0.25f, 2.f * foot));
    EXPECT_FLOAT_EQ(content::rampSurfaceHeight(r.shape, r.shape.length), r.shape.height);
    // Each slice's top is a straight line that ends on the curve and runs back under it:
    // no slice stands above the surface, and at every station of the curve one of them
    // is the surface.
    ASSERT_EQ(r.colliders.size(), static_cast<std::size_t>(content::kRampSlices));
    struct Top {
      Vec3 front{1e9f}, back{-1e9f};
    };
    std::vector<Top> tops;
    for (const engine::MeshData& slice : r.colliders) {
      Top top;
      for (const Vec3& p : slice.positions) {
        if (p.y < -content::kRampSink + 0.01f) continue;  // the bottom
        EXPECT_LE(p.y, content::rampSurfaceHeight(r.shape, p.z + hl) + 1e-4f);
        if (p.z < top.front.z) top.front = p;
        if (p.z > top.back.z) top.back = p;
      }
      EXPECT_NEAR(top.back.y, content::rampSurfaceHeight(r.shape, top.back.z + hl), 1e-4f);
      tops.push_back(top);
    }
    for (int k = 0; k <= content::kRampSlices; ++k) {
      const float z = r.shape.length * float(k) / float(content::kRampSlices);
      float highest = -1e9f;
      for (const Top& top : tops) {
        const float from = top.front.z + hl, to = top.back.z + hl;
        if (z < from - 1e-4f || z > to + 1e-4f || to - from < 1e-4f) continue;
        highest =
            std::max(highest, top.front.y + (top.back.y - top.front.y) * (z - from) / (to - from));
      }
      EXPECT_NEAR(highest, content::rampSurfaceHeight(r.shape, z), 1e-3f) << "station " << k;
    }
  }
}

// Waiting on the grid, a rider has reached no waypoint: the trackers count nothing (no lap
// of waypoints, no place shown) before the start.
TEST_P(TrackLayoutTest, NoWaypointLiesWithinTheTrackersReachOfTheGrid) {
  for (const Pose& slot : t().grid)
    for (const Waypoint& w : t().waypoints)
      EXPECT_GT(glm::length(xz(slot.position - w.position)), game::waypoint::kReach) << w.name;
}

TEST_P(TrackLayoutTest, TwelveGridSlotsFitSideBySideFacingTheStart) {
  const Vec2 ahead = headingVector(t().finishLine.yaw);
  for (std::size_t i = 0; i < t().grid.size(); ++i) {
    const Pose& slot = t().grid[i];
    EXPECT_TRUE(verticalHit(t().navSurface, xz(slot.position))) << "slot " << i;
    const Vec2 toLine = xz(t().finishLine.position - slot.position);
    // The part of the offset that lies along the line's heading: positive when the line is ahead
    // of the slot, whatever the sideways distance.
    EXPECT_GT(glm::dot(toLine, ahead), 3.f) << "slot " << i << " is not behind the line";
    EXPECT_GT(glm::dot(headingVector(slot.yaw), ahead), 0.95f) << "slot " << i;
    // Comparing with earlier slots covers each pair once and avoids measuring a slot against
    // itself.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(glm::length(slot.position - t().grid[j].position), 4.f) << i << " and " << j;
    }
  }
  EXPECT_GE(t().finishWidth, kMinStartWidth);
}

TEST_P(TrackLayoutTest, BuoysAndRocksLeaveTheRacingLineClear) {
  for (const auto* group : {&t().buoys, &t().rocks}) {
    for (const Placement& p : *group) {
      // The distance runs to the object's centre, so its scaled radius is taken off to get the
      // clear water at its edge.
      const float radius = placementKind(p.type)->radius * p.scale;
      // A sagging chord between waypoints may cut a bend by up to a metre.
      EXPECT_GT(distanceToRacingLine(t(), xz(p.position)) - radius, kRacingLineClearance - 1.f)
          << p.type << " at " << p.position.x << ", " << p.position.z;
    }
  }
  // Without these checks the loops would pass on empty lists.
  EXPECT_FALSE(t().buoys.empty());
  EXPECT_FALSE(t().rocks.empty());
  EXPECT_FALSE(t().scenery.empty());
  for (const Placement& p : t().scenery) {
    if (!placementKind(p.type)->floats) {
      EXPECT_GT(p.position.y, t().waterLevel) << p.type;
    }
  }
}

TEST_P(TrackLayoutTest, MeshesAreValidWithinBoundsAndBudget) {
  expectValidMesh(t().water, true);
  expectValidMesh(t().navSurface, true);
  expectValidMesh(t().banks, true);
  expectValidMesh(t().lakeBed, true);
  EXPECT_LT(t().triangleCount(), 50000u);
  const Bounds& b = t().trackBounds;
  // The nav surface is not in this list; the last loop checks it against the water instead.
  for (const MeshData* m : {&t().water, &t().banks, &t().lakeBed}) {
    for (const Vec3& p : m->positions) {
      ASSERT_TRUE(p.x >= b.min.x && p.y >= b.min.y && p.z >= b.min.z && p.x <= b.max.x &&
                  p.y <= b.max.y && p.z <= b.max.z);
    }
  }
  for (const Vec3& p : t().lakeBed.positions) ASSERT_LT(p.y, t().waterLevel);
  // The nav surface lies inside the water everywhere.
  for (std::size_t i = 0; i < t().navSurface.positions.size(); i += 17) {
    EXPECT_TRUE(verticalHit(t().water, xz(t().navSurface.positions[i])));
  }
}

// Closed: from every waypoint, straight out to either side, the way meets the wall (past
// the bank, never on the water) before the land ends; and the wall is drawn, in bounds.
TEST_P(TrackLayoutTest, AWallClosesTheCourseBeyondTheBanks) {
  expectValidMesh(t().borders, false);
  ASSERT_FALSE(t().borderSolids.empty());
  struct Piece {
    Vec2 a, b;
  };
  // The wall's feet: the two lowest corners of each triangle facing the water.
  std::vector<Piece> wall;
  const MeshData& m = t().borders;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    std::array<Vec3, 3> v{m.positions[m.indices[i]], m.positions[m.indices[i + 1]],
                          m.positions[m.indices[i + 2]]};
    if (std::abs(m.normals[m.indices[i]].y) > 0.5f) continue;  // a crest
    std::sort(v.begin(), v.end(), [](const Vec3& p, const Vec3& q) { return p.y < q.y; });
    wall.push_back({xz(v[0]), xz(v[1])});
  }
  const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  const float reach = glm::length(xz(t().trackBounds.max - t().trackBounds.min));
  for (const Waypoint& w : t().waypoints) {
    const float h = glm::radians(w.yaw);
    for (const float side : {-1.f, 1.f}) {
      const Vec2 from = xz(w.position), way = Vec2(std::cos(h), -std::sin(h)) * side * reach;
      float nearest = 2.f;  // along the way, 0..1
      for (const Piece& p : wall) {
        const Vec2 e = p.b - p.a;
        const float d = cross(way, e);
        if (std::abs(d) < 1e-9f) continue;
        const float s = cross(p.a - from, e) / d, u = cross(p.a - from, way) / d;
        if (s >= 0.f && s <= 1.f && u >= 0.f && u <= 1.f) nearest = std::min(nearest, s);
      }
      ASSERT_LE(nearest, 1.f) << w.name << " at " << w.distance << " m: open to side " << side;
      EXPECT_GT(nearest * reach, w.width * 0.5f) << "the wall stands on the course";
    }
  }
  const Bounds& b = t().trackBounds;
  for (const Vec3& p : t().borders.positions)
    ASSERT_TRUE(p.x >= b.min.x && p.z >= b.min.z && p.x <= b.max.x && p.z <= b.max.z);
}

// The names are written out, so a track added to the catalogue must be added here too before these
// tests cover it.
INSTANTIATE_TEST_SUITE_P(Catalogue, TrackLayoutTest,
                         ::testing::Values("First", "Second", "Three", "Four", "Five"));

TEST(TrackCatalogue, FiveDistinctLapsTheNightLakeTheLongest) {
  std::set<int> lengths;
  float longest = 0.f;
  std::string longestName;
  for (const game::Track& e : trackCatalogue()) {
    const TrackLayout t = buildTrack(loadTrack(e.name));
    EXPECT_GE(t.lapLength, 800.f) << e.name;
    EXPECT_LE(t.lapLength, 2000.f) << e.name;
    lengths.insert(int(t.lapLength / 50.f));
    if (t.lapLength > longest) longest = t.lapLength, longestName = e.name;
    EXPECT_EQ(t.environment.timeOfDay == "night", std::string(e.name) == "Five") << e.name;
  }
  EXPECT_EQ(lengths.size(), 5u);
  EXPECT_EQ(longestName, "Five");
}

TEST(TrackCatalogue, EachBankStyleColoursItsGround) {
  // beach, grass, quay and cliff: the ground's mean colour tells them apart.
  std::vector<Vec3> means;
  // The order matters: the checks at the end pick out Second as index 1 and Four as index 3.
  for (const char* name : {"First", "Second", "Three", "Four"}) {
    const TrackLayout t = buildTrack(loadTrack(name));
    Vec3 sum(0.f);
    // The conversion drops alpha, so only the colour enters the mean.
    for (const engine::Vec4& c : t.banks.colors) sum += Vec3(c);
    means.push_back(sum / float(t.banks.colors.size()));
  }
  for (std::size_t i = 0; i < means.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::length(means[i] - means[j]), 0.05f) << i << j;
  }
  EXPECT_GT(means[3].r, means[3].g + 0.1f);  // the red canyon
  EXPECT_GT(means[1].g, means[1].r + 0.1f);  // the green river banks
}

// The scene's colliders share the meshes of a layout kept in a shared_ptr instead of
// copying them; a copy of the layout, or one nobody keeps, hands out copies, so nothing
// points into a layout that may go.
TEST(TrackLayoutTest, MeshesAreSharedOnlyWhileTheirKeeperHoldsThem) {
  auto kept = std::make_shared<TrackLayout>();
  kept->banks.positions = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
  kept->banks.indices = {0, 2, 1};
  kept->keeper = kept;
  const std::shared_ptr<const MeshData> shared = kept->shared(kept->banks);
  EXPECT_EQ(shared.get(), &kept->banks);

  const TrackLayout copy = *kept;
  const std::shared_ptr<const MeshData> copied = copy.shared(copy.banks);
  EXPECT_NE(copied.get(), &copy.banks);
  EXPECT_EQ(copied->positions, copy.banks.positions);

  // The shared mesh keeps its layout alive.
  std::weak_ptr<TrackLayout> gone = kept;
  kept.reset();
  EXPECT_FALSE(gone.expired());
  EXPECT_EQ(shared->indices.size(), 3u);
}

}  // namespace
}  // namespace content
