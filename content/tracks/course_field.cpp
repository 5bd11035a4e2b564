#include "content/tracks/course_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {
namespace {

constexpr float kSegment = 2.f;  // metres per segment
constexpr float kCell = 16.f;    // bucket size

}  // namespace

CourseField::CourseField(const CentreLine& line, float range)
    : range_(range), lapLength_(line.length()) {
  const int count = std::max(8, int(std::ceil(line.length() / kSegment)));
  const std::vector<CourseSample> s = line.even(count);
  engine::Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (int i = 0; i < count; ++i) {
    const CourseSample& a = s[std::size_t(i)];
    const CourseSample& b = s[std::size_t((i + 1) % count)];
    // The last segment ends at sample 0, whose distance is 0; using the lap length keeps the
    // distance rising from alongA to alongB.
    const float alongB = i + 1 == count ? line.length() : b.distance;
    segments_.push_back({a.position, b.position, a.distance, alongB, a.width, b.width});
    lo = glm::min(lo, a.position);
    hi = glm::max(hi, a.position);
  }
  // The padding keeps the segments' grid coordinates positive, so the int casts below round down.
  origin_ = lo - engine::Vec2(range + kCell);
  columns_ = int(std::ceil((hi.x - origin_.x + range + kCell) / kCell)) + 1;
  rows_ = int(std::ceil((hi.y - origin_.y + range + kCell) / kCell)) + 1;
  cells_.resize(std::size_t(columns_ * rows_));
  for (int i = 0; i < int(segments_.size()); ++i) {
    const engine::Vec2 a = (glm::min(segments_[i].a, segments_[i].b) - origin_) / kCell;
    const engine::Vec2 b = (glm::max(segments_[i].a, segments_[i].b) - origin_) / kCell;
    for (int cz = int(a.y); cz <= int(b.y); ++cz) {
      for (int cx = int(a.x); cx <= int(b.x); ++cx)
        cells_[std::size_t(cellOf(cx, cz))].push_back(i);
    }
  }
}

CourseNearest CourseField::nearest(const engine::Vec2& point) const {
  CourseNearest best;
  best.distance = std::numeric_limits<float>::infinity();
  float bestSquared = best.distance;
  const engine::Vec2 local = (point - origin_) / kCell;
  const int px = int(std::floor(local.x)), pz = int(std::floor(local.y));
  const int maxRing = int(std::ceil(range_ / kCell)) + 1;
  // Rings of buckets outward; once a ring lies farther than the best hit, stop.
  for (int ring = 0; ring <= maxRing; ++ring) {
    // The ring's buckets in row order (the order ties are settled in): its top and bottom
    // rows whole, the rows between at their two ends only.
    for (int cz = std::max(pz - ring, 0); cz <= std::min(pz + ring, rows_ - 1); ++cz) {
      const bool edgeRow = cz == pz - ring || cz == pz + ring;
      const int step = edgeRow || ring == 0 ? 1 : 2 * ring;
      for (int cx = px - ring; cx <= px + ring; cx += step) {
        if (cx < 0 || cx >= columns_) continue;
        for (int i : cells_[std::size_t(cellOf(cx, cz))]) {
          const Segment& g = segments_[std::size_t(i)];
          const engine::Vec2 ab = g.b - g.a;
          const float u =
              std::clamp(glm::dot(point - g.a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.f, 1.f);
          const engine::Vec2 off = point - (g.a + ab * u);
          // The square settles most misses without a root; a hit keeps the length compared
          // as before, so near-ties fall the same way.
          const float d2 = glm::dot(off, off);
          if (d2 >= bestSquared) continue;
          const float d = std::sqrt(d2);
          if (d >= best.distance) continue;
          bestSquared = d2;
          best.distance = d;
          best.along = std::fmod(g.alongA + (g.alongB - g.alongA) * u, lapLength_);
          best.halfWidth = 0.5f * (g.widthA + (g.widthB - g.widthA) * u);
        }
      }
    }
    if (best.distance <= float(ring) * kCell) break;
  }
  if (best.distance > range_) best.distance = std::numeric_limits<float>::infinity();
  return best;
}

}  // namespace content
