/*
 * Turns course-relative entries into world poses: a distance along the centre line gives a sample,
 * and a sideways offset from that sample gives x and z, with y left at 0. Rows expand into many
 * placements using one random generator shared by all entries, while single spots, grid slots and
 * ramps involve no chance. The grid functions share one numbering, where slot i stands in row i /
 * columns.
 */
#include "content/tracks/placements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace content {
namespace {

// The distances a row visits, from `from` to `to` round the lap (wrapping past the start).
std::vector<float> rowDistances(float length, const PlacementRow& row) {
  // With a 1000 m lap, from 0.9 to 0.1 gives -800, then 200 after the wrap, so the distances run
  // on from 900 past the lap length. Equal ends mean a full lap.
  float span = (row.to - row.from) * length;
  if (span <= 0.f) span += length;
  std::vector<float> out;
  // The small margin keeps rounding from adding an item at the far end, which on a full lap would
  // double the first. The spacing must be positive for the loop to end.
  for (float s = 0.f; s < span - 1e-3f; s += row.spacing) out.push_back(row.from * length + s);
  return out;
}

void expandRow(const CentreLine& line, const PlacementData& entry, engine::Random& random,
               std::vector<Placement>& out) {
  const PlacementRow& row = *entry.row;
  // Degrees either way: a jitter of 0.5 allows 10, and from 9 upwards any heading is possible.
  const float twist = std::min(180.f, row.jitter * 20.f);
  for (float s : rowDistances(line.length(), row)) {
    for (float sign : {-1.f, 1.f}) {
      if ((sign < 0.f && row.side == Side::kRight) || (sign > 0.f && row.side == Side::kLeft)) {
        continue;
      }
      // The draws for position, twist and scale come in a fixed order from the shared generator.
      // Adding, dropping or reordering one changes the row items that follow, in later entries
      // too.
      const float along = s + random.range(-0.5f, 0.5f) * row.jitter;
      const CourseSample c = line.at(along);
      const float outward = c.width * 0.5f + row.edge + random.value() * row.jitter;
      Placement p;
      p.type = entry.type;
      const engine::Vec2 xz = c.offset(sign * outward);
      p.position = {xz.x, 0.f, xz.y};
      // Facing the water, then the entry's turn and a random twist.
      p.yaw = headingOf(sign * -c.right()) + entry.yaw + random.range(-1.f, 1.f) * twist;
      p.scale = random.range(entry.scaleMin, entry.scaleMax);
      out.push_back(p);
    }
  }
}

}  // namespace

float spotDistance(const CentreLine& line, const CourseSpot& spot) {
  return spot.fraction ? spot.along * line.length() : spot.along;
}

std::vector<Placement> expandPlacements(const CentreLine& line,
                                        const std::vector<PlacementData>& entries,
                                        std::uint64_t seed) {
  engine::Random random(seed);
  std::vector<Placement> out;
  for (const PlacementData& entry : entries) {
    if (entry.row) {
      expandRow(line, entry, random, out);
      continue;
    }
    Placement p;
    p.type = entry.type;
    // The middle of the range, without a draw, so adding a single object leaves the rows as they
    // were.
    p.scale = 0.5f * (entry.scaleMin + entry.scaleMax);
    if (entry.point) {
      p.position = {entry.point->x, 0.f, entry.point->y};
      p.yaw = entry.yaw;
    } else {
      // An entry with neither a row nor a point must have a spot.
      const CourseSample c = line.at(spotDistance(line, *entry.spot));
      const engine::Vec2 xz = c.offset(entry.spot->offset);
      p.position = {xz.x, 0.f, xz.y};
      p.yaw = headingOf(c.forward) + entry.yaw;
    }
    out.push_back(p);
  }
  // Brings yaw into 0 to 360: -30 becomes 330, and 725 becomes 5. One fmod alone would keep the
  // minus sign.
  for (Placement& p : out) p.yaw = std::fmod(std::fmod(p.yaw, 360.f) + 360.f, 360.f);
  return out;
}

std::array<float, kGridSlots> gridOffsets(const GridData& grid) {
  std::array<float, kGridSlots> out{};
  for (int i = 0; i < kGridSlots; ++i) {
    const int row = i / grid.columns, column = i % grid.columns;
    // Centres a short last row by its own count: with 5 columns the rows hold 5, 5 and 2, and the
    // last two slots stand half a spacing either side of the centre before any stagger.
    const int inRow = std::min(grid.columns, kGridSlots - row * grid.columns);
    const float stagger = row % 2 == 1 ? grid.stagger : 0.f;
    out[std::size_t(i)] = (float(column) - 0.5f * float(inRow - 1)) * grid.slotSpacing + stagger;
  }
  return out;
}

float gridDepth(const GridData& grid) {
  // Rounds up so that a partly filled row counts: 5 columns give 16 / 5 = 3 rows.
  const int rows = (kGridSlots + grid.columns - 1) / grid.columns;
  return grid.setback + float(rows - 1) * grid.rowSpacing;
}

std::array<Pose, kGridSlots> gridSlots(const CentreLine& line, const GridData& grid) {
  const std::array<float, kGridSlots> offsets = gridOffsets(grid);
  std::array<Pose, kGridSlots> out{};
  for (int i = 0; i < kGridSlots; ++i) {
    const int row = i / grid.columns;
    // Negative distances lie behind the start line: with a setback of 5 and a row spacing of 8,
    // row 2 is at -21.
    const CourseSample c = line.at(-grid.setback - float(row) * grid.rowSpacing);
    const engine::Vec2 xz = c.offset(offsets[std::size_t(i)]);
    out[std::size_t(i)] = {{xz.x, 0.f, xz.y}, headingOf(c.forward)};
  }
  return out;
}

Pose rampPose(const CentreLine& line, const RampData& ramp) {
  const CourseSample c = line.at(spotDistance(line, ramp.spot));
  const engine::Vec2 xz = c.offset(ramp.spot.offset);
  return {{xz.x, 0.f, xz.y}, headingOf(c.forward)};
}

}  // namespace content
