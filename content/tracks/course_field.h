// Nearest-point queries against the whole centre line: how far a world point is from the
// course and where along it. The ground, the water extent and the placement checks ask it,
// so legs of the course that pass close by each other are all seen.
#pragma once

#include <vector>

#include "content/tracks/centre_line.h"

namespace content {

struct CourseNearest {
  float distance = 0.f;  // metres to the centre line (infinity when out of range)
  float along = 0.f;     // distance along the course of the nearest point
  float halfWidth = 0.f;

  // Metres beyond the course edge (negative inside the course).
  float beyondEdge() const { return distance - halfWidth; }
};

class CourseField {
 public:
  // Answers queries up to `range` metres from the centre line.
  CourseField(const CentreLine& line, float range);

  CourseNearest nearest(const engine::Vec2& point) const;

 private:
  struct Segment {
    engine::Vec2 a, b;
    float alongA = 0.f, alongB = 0.f;
    float widthA = 0.f, widthB = 0.f;
  };
  int cellOf(int cx, int cz) const { return cz * columns_ + cx; }

  std::vector<Segment> segments_;
  std::vector<std::vector<int>> cells_;  // segment indices per bucket
  engine::Vec2 origin_{0.f};
  int columns_ = 0, rows_ = 0;
  float range_ = 0.f;
  float lapLength_ = 0.f;
};

}  // namespace content
