/*
 * Holds the rules a track must satisfy as a whole, and the tables of known placement types and
 * bank styles. checkTrack runs the checks from simple to dependent: first the control points, then
 * a centre line built from them, then the turns, legs, basins, waypoints, grid, ramps and
 * obstacles measured along that line. The first broken rule ends the run through broken(), which
 * throws a TrackError naming the track's source and the place. Lengths are in metres, and places
 * on the lap are distances from the start line.
 */
#include "content/tracks/track_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/tracks/centre_line.h"
#include "content/tracks/course_field.h"
#include "content/tracks/track_error.h"
#include "content/tracks/waypoints.h"

namespace content {
namespace {

// The number beside each name is the radius in metres at scale 1; checkObstacles multiplies it by
// the placement's scale.
constexpr PlacementKind kKinds[] = {
    {"buoy_red", 0.6f, true},   {"buoy_green", 0.6f, true},  {"buoy_yellow", 0.6f, true},
    {"rock", 1.5f, false},      {"boulder", 3.f, false},     {"tree", 3.f, false},
    {"pine", 2.5f, false},      {"palm", 2.5f, false},       {"bush", 1.5f, false},
    {"reeds", 2.f, true},       {"house", 6.f, false},       {"hut", 3.f, false},
    {"boathouse", 6.f, false},  {"pier", 3.f, true},         {"lighthouse", 4.f, false},
    {"warehouse", 12.f, false}, {"crane", 6.f, false},       {"container", 3.f, false},
    {"lamp", 0.5f, false},      {"grandstand", 10.f, false}, {"tent", 3.f, false},
    {"flag", 0.5f, false},
};

constexpr const char* kStyles[] = {"beach", "grass", "quay", "cliff"};

[[noreturn]] void broken(const TrackData& t, const std::string& problem) {
  throw TrackError(t.source + ": " + problem);
}

std::string metres(float v) {
  std::ostringstream s;
  // Four significant digits, not four decimals: 1234.56 prints as "1235 m" and 7.5 as "7.5 m".
  s.precision(4);
  s << v << " m";
  return s.str();
}

// Distance round the lap from a to b going either way.
float lapGap(float a, float b, float length) {
  // Both places must lie within one lap. On a lap of 1000 m, 10 and 990 differ by 980, but the way
  // across the start line is 20, which is the result.
  const float d = std::fabs(a - b);
  return std::min(d, length - d);
}

void checkPoints(const TrackData& t) {
  const auto& p = t.points;
  if (p.size() < 3) {
    broken(t, "course.points: a closed course needs at least 3 points (has " +
                  std::to_string(p.size()) + ")");
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    const ControlPoint& a = p[i];
    // The remainder joins the last point back to point 0, so the closing stretch is measured like
    // the others.
    const ControlPoint& b = p[(i + 1) % p.size()];
    const std::string at = "course.points[" + std::to_string(i) + "]";
    if (std::hypot(b.x - a.x, b.z - a.z) < 2.f) broken(t, at + ": closer than 2 m to the next");
    // The start line sits on point 0, which has a minimum width of its own.
    const float lo = i == 0 ? kMinStartWidth : kMinCourseWidth;
    if (!(a.width >= lo && a.width <= kMaxCourseWidth)) {
      broken(t, at + ".width: must be " + metres(lo) + " to " + metres(kMaxCourseWidth) +
                    (i == 0 ? " at the start" : "") + " (is " + metres(a.width) + ")");
    }
  }
}

void checkTurns(const TrackData& t, const CentreLine& line) {
  for (float s = 0.f; s < line.length(); s += 2.f) {
    const float k = std::fabs(line.curvature(s, 6.f));
    // The inner shore needs room to bend: with a width of 20 and a margin of 9 the radius must be
    // at least 10 + 9 + 1 = 20 m.
    const float need = line.at(s).width * 0.5f + t.water.margin + 1.f;
    // The first test skips near-straight stretches and keeps 1 / k from dividing by zero. A
    // curvature of 0.04 is a radius of 25 m, 0.06 one of about 16.7 m.
    if (k > 1e-6f && 1.f / k < need) {
      broken(t, "the turn " + metres(s) + " along the course is too tight: radius " +
                    metres(1.f / k) + ", the water needs " + metres(need));
    }
  }
}

// Two stretches far apart along the lap must keep land between their waters, or riders
// (and the 15 m waypoint reach) could jump from one leg to the other.
void checkLegs(const TrackData& t, const CentreLine& line) {
  // About one sample every 4 m, and never fewer than 8 on a very short lap.
  const int n = std::max(8, int(line.length() / 4.f));
  const std::vector<CourseSample> s = line.even(n);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const float apart = glm::length(s[i].position - s[j].position);
      const float need =
          0.5f * (s[i].width + s[j].width) + 2.f * t.water.margin + kMinLandBetweenLegs;
      // Neighbouring samples are naturally close, so closeness counts only between places far
      // apart along the lap. With need = 40, two samples 35 m apart pass when 50 m of course lies
      // between them and fail when it is 200 m, the limit being 64. A half-circle as wide as need
      // is about 1.57 × need long, so the bend of such a hairpin stays below the limit.
      if (apart < need && lapGap(s[i].distance, s[j].distance, line.length()) > 1.6f * need) {
        broken(t, "the course " + metres(s[i].distance) + " and " + metres(s[j].distance) +
                      " along comes within " + metres(apart) + " of itself (needs " + metres(need) +
                      ")");
      }
    }
  }
}

// An open basin may touch one stretch of the course: touching two would join them.
void checkOpenWater(const TrackData& t, const CentreLine& line) {
  const int n = std::max(8, int(line.length() / 4.f));
  const std::vector<CourseSample> s = line.even(n);
  for (std::size_t b = 0; b < t.water.open.size(); ++b) {
    const OpenWater& o = t.water.open[b];
    auto near = [&](int i) {
      // Adding n before the remainder lets near(-1) mean the last sample, so a stretch across the
      // start line counts once.
      const CourseSample& c = s[std::size_t((i + n) % n)];
      const float apart = glm::length(c.position - engine::Vec2(o.x, o.z)) - o.radius;
      return apart < c.width * 0.5f + 2.f * t.water.margin + kMinLandBetweenLegs;
    };
    int stretches = 0, touching = 0;
    for (int i = 0; i < n; ++i) {
      // Counts the samples where a stretch begins: near, with the one before it not near. For near
      // flags 1 1 0 0 1 0 0 1 the beginnings are at 4 and 7, so there are two stretches, the
      // second running on through 0 and 1.
      stretches += near(i) && !near(i - 1);
      touching += near(i);
    }
    const std::string at = "water.open[" + std::to_string(b) + "]: touches the course ";
    // A basin near every sample has no beginning, so stretches would be 0 and the test below would
    // let it pass.
    if (touching == n) broken(t, at + "all the way round; it may touch one stretch only");
    if (stretches > 1) {
      broken(t, at + "in " + std::to_string(stretches) + " places; it may touch one stretch only");
    }
  }
}

void checkWaypoints(const TrackData& t, const CentreLine& line) {
  const int count = waypointCount(t.waypoints, line.length());
  // The max avoids a division by zero when no waypoints result; the count test below then reports
  // the problem.
  const float spacing = line.length() / float(std::max(count, 1));
  if (count < kMinWaypoints) {
    broken(t, "waypoints: a lap of " + metres(line.length()) + " gets " + std::to_string(count) +
                  " waypoints; it needs more than 50");
  }
  if (spacing < kMinWaypointSpacing || spacing > kMaxWaypointSpacing) {
    broken(t, "waypoints: spacing " + metres(spacing) + " is outside " +
                  metres(kMinWaypointSpacing) + " to " + metres(kMaxWaypointSpacing));
  }
}

void checkGrid(const TrackData& t, const CentreLine& line) {
  const std::array<float, kGridSlots> offsets = gridOffsets(t.grid);
  for (int i = 0; i < kGridSlots; ++i) {
    // Slots fill row by row: with four columns, index 5 is in row 1, the second one.
    const int row = i / t.grid.columns;
    // Negative distances lie behind the start line. With a setback of 17 and rows 8 m apart, row 2
    // stands at -33.
    const CourseSample c = line.at(-t.grid.setback - float(row) * t.grid.rowSpacing);
    const float room = c.width * 0.5f - t.navMargin;
    if (std::fabs(offsets[std::size_t(i)]) + kSlotHalfWidth > room) {
      broken(t, "grid: slot " + std::to_string(i + 1) + " lies outside the opponents' surface");
    }
  }
  if (gridDepth(t.grid) > line.length() * 0.25f) broken(t, "grid: the rows reach too far back");
  // The finish line's waypoint stays where it is, so the front row keeps out of its reach.
  if (nearTheGrid(line, t.grid, line.at(line.length()).position)) {
    broken(t, "grid: a slot lies within " + metres(game::waypoint::kReach + kGridClearOfWaypoints) +
                  " of the start line's waypoint (a larger setback)");
  }
}

// True when a span [a - half, a + half] along the lap touches the grid or the start line.
bool nearStart(const TrackData& t, const CentreLine& line, float along, float half) {
  const float back = gridDepth(t.grid) + 10.f;
  // A place given as exactly one lap comes out as 0 and so counts as being at the start line.
  const float s = std::fmod(along, line.length());
  // With a lap of 1000 and a grid depth of 40, the zone behind the line begins at 950: a span
  // centred on 940 with half 5 is clear, one centred on 948 touches it.
  return s - half < kClearPastStart || s + half > line.length() - back;
}

void checkRamps(const TrackData& t, const CentreLine& line) {
  std::vector<std::pair<float, float>> spans;
  for (std::size_t i = 0; i < t.ramps.size(); ++i) {
    const RampData& r = t.ramps[i];
    const std::string at = "ramps[" + std::to_string(i) + "]";
    const float s = spotDistance(line, r.spot);
    if (s > line.length()) broken(t, at + ": lies beyond the lap of " + metres(line.length()));
    // The course width can change over the ramp's length, so both ends and the middle are tested.
    for (float d : {-0.5f, 0.f, 0.5f}) {
      const CourseSample c = line.at(s + d * r.length);
      // Opponents ride over the ramps, so they stay on the opponents' surface.
      if (std::fabs(r.spot.offset) + r.width * 0.5f > c.width * 0.5f - t.navMargin) {
        broken(t, at + ": reaches past the course edge");
      }
    }
    if (nearStart(t, line, s, r.length * 0.5f)) broken(t, at + ": lies on the start grid");
    for (const auto& [other, otherHalf] : spans) {
      // Two ramps of 10 m need centres at least 14 m apart along the lap. The sideways offset is
      // not considered, so ramps side by side count as overlapping.
      if (lapGap(s, other, line.length()) < r.length * 0.5f + otherHalf + 4.f) {
        broken(t, at + ": overlaps another ramp");
      }
    }
    spans.emplace_back(s, r.length * 0.5f);
  }
}

// Buoys and rocks on the water keep clear of the centre line and of the start.
void checkObstacles(const TrackData& t, const CentreLine& line, const char* group,
                    const std::vector<PlacementData>& entries, std::uint64_t seed) {
  const CourseField field(line, line.maxWidth() + t.water.margin + 20.f);
  for (const Placement& p : expandPlacements(line, entries, seed)) {
    const CourseNearest n = field.nearest({p.position.x, p.position.z});
    // The negated test also skips a result that is not a number.
    if (!(n.beyondEdge() < t.water.margin)) continue;  // on land, well away
    const float radius = placementKind(p.type)->radius * p.scale;
    // Distance less radius is how near the obstacle's inner side comes to the centre line. A
    // boulder of scale 2 has a radius of 6, so at 10 m out it leaves 4 m.
    if (n.distance - radius < kRacingLineClearance) {
      broken(t, std::string(group) + ": a " + p.type + " " + metres(n.along) +
                    " along blocks the racing line");
    }
    // Only obstacles reaching more than 1 m inside the edge matter here. With a half width of 10,
    // a buoy of radius 0.6 standing on the edge reaches in to 9.4 and may mark the course beside
    // the grid.
    if (n.distance - radius < n.halfWidth - 1.f && nearStart(t, line, n.along, radius)) {
      broken(t, std::string(group) + ": a " + p.type + " sits on the start grid");
    }
  }
}

}  // namespace

// Returns a pointer into the static table, valid for the whole run, or null for an unknown type.
const PlacementKind* placementKind(const std::string& type) {
  for (const PlacementKind& k : kKinds) {
    if (type == k.type) return &k;
  }
  return nullptr;
}

bool isKnownPlacementType(const std::string& type) {
  return placementKind(type) != nullptr;
}

bool isKnownBankStyle(const std::string& style) {
  return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

int waypointCount(const WaypointData& waypoints, float lapLength) {
  // A positive count wins; otherwise the spacing is rounded to a whole number of waypoints. A lap
  // of 1510 m at 25 m gives 60.4, so 60, and their real spacing is about 25.2 m.
  if (waypoints.count > 0) return waypoints.count;
  return waypoints.spacing > 0.f ? int(std::lround(lapLength / waypoints.spacing)) : 0;
}

void checkTrack(const TrackData& t) {
  checkPoints(t);
  // The defaults meet this exactly: a margin of 9 and cells of 6 m. Cells of 8 m would need a
  // margin of 12.
  if (t.water.margin < 1.5f * t.banks.cellSize) {
    broken(t,
           "water.margin: must be at least 1.5 × banks.cellSize, or the shore's ground "
           "cells reach into the course");
  }
  if (t.banks.shallows > t.water.margin) {
    broken(t,
           "banks.shallows: must not be wider than water.margin, or the bed rises "
           "inside the course");
  }
  // Built only after checkPoints has made sure of enough points, none too close to the next.
  const CentreLine line(t.points);
  checkTurns(t, line);
  checkLegs(t, line);
  checkOpenWater(t, line);
  checkWaypoints(t, line);
  checkGrid(t, line);
  // Runs after checkGrid, which has limited the grid's depth to a quarter of the lap, so the start
  // zone nearStart uses is of a sensible size.
  checkRamps(t, line);
  checkObstacles(t, line, "buoys", t.buoys, kBuoySeed);
  checkObstacles(t, line, "rocks", t.rocks, kRockSeed);
}

}  // namespace content
