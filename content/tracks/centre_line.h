// The smooth closed centre line of a course: a centripetal Catmull-Rom curve through the
// control points, measured by arc length from control point 0 (the start line).
#pragma once

#include <vector>

#include "content/tracks/track_data.h"
#include "engine/core/math.h"

namespace content {

// A point of the centre line. Positions are world x, z.
struct CourseSample {
  engine::Vec2 position;
  engine::Vec2 forward;  // unit, along the course
  float width = 0.f;
  float distance = 0.f;  // metres from the start line

  // Unit vector to the rider's right (x right, z forward, seen from above).
  engine::Vec2 right() const { return {forward.y, -forward.x}; }
  engine::Vec2 offset(float sideways) const { return position + right() * sideways; }
};

// Heading of a direction in x, z: degrees clockwise from +z, in 0..360.
float headingOf(const engine::Vec2& forward);
// Angle `b` − `a` folded into −180..180.
float headingDelta(float a, float b);

class CentreLine {
 public:
  // Needs at least three distinct points (checkTrack makes sure of it).
  explicit CentreLine(const std::vector<ControlPoint>& points);

  float length() const { return length_; }
  // The sample at a distance along the course; any distance wraps round the lap.
  CourseSample at(float distance) const;
  // Signed curvature in 1/m over a window centred on `distance`: positive where the
  // course turns right (clockwise seen from above), negative where it turns left.
  float curvature(float distance, float window) const;
  // `count` samples evenly spaced round the lap, the first at the start line.
  std::vector<CourseSample> even(int count) const;
  float maxWidth() const { return maxWidth_; }

 private:
  float wrap(float distance) const;

  std::vector<engine::Vec2> points_;  // dense polyline, closed (last joins first)
  std::vector<float> distances_;      // arc length at each polyline point
  std::vector<float> widths_;
  float length_ = 0.f;
  float maxWidth_ = 0.f;
};

}  // namespace content
