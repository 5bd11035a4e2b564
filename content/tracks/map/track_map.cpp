/*
 * Paints a built track as seen from straight above, keeping a colour and a highest height for each
 * pixel. drawTrackMap first lays down ground, water and the navigation surface as triangles that
 * compete by height, then the ramps at a height far over them. Scenery, waypoints, the finish line
 * and the grid follow as discs and lines, which ignore height, so from there on the order of the
 * calls decides what covers what.
 */
#include "content/tracks/map/track_map.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/track_rules.h"
#include "game/facts/waypoints.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

class Canvas {
 public:
  Canvas(const Bounds& b, int longestSide) : origin_(b.min.x, b.max.z) {
    const float w = b.max.x - b.min.x, h = b.max.z - b.min.z;
    // One scale serves both axes, so nothing is stretched: bounds of 600 by 300 m and a longest
    // side of 1200 give 2 pixels per metre and an image of 1200 by 600.
    scale_ = float(longestSide) / std::max(w, h);
    width_ = std::max(1, int(w * scale_));
    height_ = std::max(1, int(h * scale_));
    pixels_.assign(std::size_t(width_ * height_), Vec3(0.1f));
    // Starts far below the ground, so the first surface to reach a pixel passes the height test.
    top_.assign(pixels_.size(), -1e9f);
  }

  // World x, z to pixel coordinates (north up).
  Vec2 toPixel(const Vec3& p) const {
    // World z grows to the north but rows grow downwards, so z is taken from the north edge.
    return {(p.x - origin_.x) * scale_, (origin_.y - p.z) * scale_};
  }
  float scale() const { return scale_; }

  // A triangle with heights: it shows only where it is the highest surface drawn so far
  // (seen from above), and records its height when `solid`.
  void triangle(const Vec2 (&p)[3], const Vec3 (&c)[3], const float (&y)[3], float alpha,
                bool solid) {
    // The box is cut to the image because top_ is indexed below without a check of its own.
    const int x0 = std::max(0, int(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    const int x1 = std::min(width_ - 1, int(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    const int y0 = std::max(0, int(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
    const int y1 = std::min(height_ - 1, int(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
    const float area = edge(p[0], p[1], p[2]);
    // A triangle seen edge-on covers no pixels, and its area would be a divisor near zero.
    if (std::fabs(area) < 1e-9f) return;
    for (int py = y0; py <= y1; ++py) {
      for (int px = x0; px <= x1; ++px) {
        const Vec2 q(float(px) + 0.5f, float(py) + 0.5f);
        // Dividing by the signed area makes the weights positive inside the triangle for either
        // winding, so callers need not order the corners.
        const float w0 = edge(p[1], p[2], q) / area, w1 = edge(p[2], p[0], q) / area;
        const float w2 = 1.f - w0 - w1;
        if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
        const float height = y[0] * w0 + y[1] * w1 + y[2] * w2;
        float& top = top_[std::size_t(py * width_ + px)];
        // Equal heights pass, so of two surfaces at one level the later is painted over the
        // earlier.
        if (height < top) continue;
        if (solid) top = height;
        blend(px, py, c[0] * w0 + c[1] * w1 + c[2] * w2, alpha);
      }
    }
  }

  // The centre is in world metres but the radius in pixels, so callers scale it themselves. Parts
  // outside the image are dropped by blend.
  void disc(const Vec3& centre, float radiusPixels, const Vec3& colour) {
    const Vec2 c = toPixel(centre);
    const int r = int(std::ceil(radiusPixels));
    for (int y = int(c.y) - r; y <= int(c.y) + r; ++y) {
      for (int x = int(c.x) - r; x <= int(c.x) + r; ++x) {
        if (glm::length(Vec2(float(x), float(y)) - c) <= radiusPixels) blend(x, y, colour, 1.f);
      }
    }
  }

  void line(const Vec3& a, const Vec3& b, const Vec3& colour) {
    const Vec2 pa = toPixel(a), pb = toPixel(b);
    const int steps = std::max(1, int(glm::length(pb - pa) * 2.f));
    for (int i = 0; i <= steps; ++i) {
      const Vec2 q = pa + (pb - pa) * (float(i) / float(steps));
      blend(int(q.x), int(q.y), colour, 1.f);
    }
  }

  engine::Image image() const {
    engine::Image out(width_, height_);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      // Light and lift can push a channel past 1, which would not fit in a byte without the clamp.
      for (int k = 0; k < 3; ++k)
        out.rgba[i * 4 + std::size_t(k)] =
            std::uint8_t(std::clamp(pixels_[i][k], 0.f, 1.f) * 255.f);
      out.rgba[i * 4 + 3] = 255;
    }
    return out;
  }

 private:
  // Twice the signed area of a, b, c; the sign tells on which side of a-b the point c lies.
  static float edge(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  }
  void blend(int x, int y, const Vec3& colour, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Vec3& p = pixels_[std::size_t(y * width_ + x)];
    // Moves the old colour towards the new one: alpha 1 replaces it, 0.7 leaves 30% of what was
    // there.
    p = p + (colour - p) * alpha;
  }

  Vec2 origin_;
  float scale_ = 1.f;
  int width_ = 0, height_ = 0;
  std::vector<Vec3> pixels_;
  std::vector<float> top_;  // highest surface per pixel
};

// Shades ground by its height so banks read as relief from above.
void drawMesh(Canvas& canvas, const engine::MeshData& mesh, float alpha, const Vec3* tint,
              float waterLevel, bool solid) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 p[3];
    Vec3 c[3];
    float y[3];
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t v = mesh.indices[i + std::size_t(k)];
      p[k] = canvas.toPixel(mesh.positions[v]);
      y[k] = mesh.positions[v].y;
      // Without a tint the mesh's own vertex colours are used, so it must have one for each
      // vertex.
      const Vec3 base = tint ? *tint : Vec3(mesh.colors[v]);
      const float light =
          0.55f + 0.45f * glm::dot(mesh.normals[v], glm::normalize(Vec3(-0.5f, 1.f, 0.6f)));
      // Adds brightness with height over the water: 3 m above gives 0.05. The limits are reached 6
      // m below and 7.2 m above.
      const float lift = std::clamp((mesh.positions[v].y - waterLevel) / 60.f, -0.1f, 0.12f);
      c[k] = base * light + Vec3(lift);
    }
    canvas.triangle(p, c, y, alpha, solid);
  }
}

// Names must match in full; any other name gets the cyan at the end.
Vec3 waypointColour(const std::string& name) {
  if (name == game::waypoint::kStart) return {1.f, 1.f, 1.f};
  if (name == game::waypoint::kEnd) return {0.f, 0.f, 0.f};
  if (name == game::waypoint::kLeftTurn) return {1.f, 0.85f, 0.1f};
  if (name == game::waypoint::kRightTurn) return {0.95f, 0.2f, 0.85f};
  return {0.2f, 0.95f, 1.f};
}

Vec3 placementColour(const std::string& type) {
  if (type == "buoy_red") return {0.95f, 0.1f, 0.1f};
  if (type == "buoy_green") return {0.1f, 0.8f, 0.2f};
  if (type == "buoy_yellow") return {1.f, 0.9f, 0.f};
  if (type == "rock" || type == "boulder") return {0.45f, 0.42f, 0.4f};
  if (type == "tree" || type == "pine" || type == "palm" || type == "bush" || type == "reeds") {
    return {0.05f, 0.3f, 0.08f};
  }
  if (type == "lamp" || type == "flag") return {1.f, 1.f, 0.6f};
  return {0.55f, 0.3f, 0.2f};
}

// The point so many metres ahead and to the right of a pose, at the pose's own height. Yaw 0 faces
// +z with +x on the right; yaw 90 faces +x with -z on the right.
Vec3 along(const Pose& pose, float forward, float right) {
  const float h = glm::radians(pose.yaw);
  const Vec3 f(std::sin(h), 0.f, std::cos(h)), r(std::cos(h), 0.f, -std::sin(h));
  return pose.position + f * forward + r * right;
}

void drawRamp(Canvas& canvas, const Ramp& ramp) {
  const float hl = ramp.shape.length * 0.5f, hw = ramp.shape.width * 0.5f;
  // Corners a and b are the low end, c and d the high end, so the blend from dark to bright orange
  // shows which way the ramp rises.
  const Vec3 a = along(ramp.pose, -hl, -hw), b = along(ramp.pose, -hl, hw);
  const Vec3 c = along(ramp.pose, hl, hw), d = along(ramp.pose, hl, -hw);
  const Vec2 p1[3] = {canvas.toPixel(a), canvas.toPixel(b), canvas.toPixel(c)};
  const Vec2 p2[3] = {canvas.toPixel(a), canvas.toPixel(c), canvas.toPixel(d)};
  const Vec3 low(0.7f, 0.35f, 0.05f), high(1.f, 0.6f, 0.1f);
  const float y[3] = {1e6f, 1e6f, 1e6f};  // always on top
  canvas.triangle(p1, {low, low, high}, y, 1.f, false);
  canvas.triangle(p2, {low, high, high}, y, 1.f, false);
}

}  // namespace

engine::Image drawTrackMap(const TrackLayout& track, int longestSide) {
  Canvas canvas(track.trackBounds, longestSide);
  const float px = canvas.scale();
  // Ground goes first so that the water, at 0.7, lets the bed show through, while banks higher
  // than the water keep hiding it.
  drawMesh(canvas, track.lakeBed, 1.f, nullptr, track.waterLevel, true);
  drawMesh(canvas, track.banks, 1.f, nullptr, track.waterLevel, true);
  drawMesh(canvas, track.borders, 1.f, nullptr, track.waterLevel, true);
  const Vec3 navTint(0.55f, 0.8f, 0.95f);
  drawMesh(canvas, track.water, 0.7f, nullptr, track.waterLevel, true);
  // Not solid: a faint tint that leaves the recorded heights as they were.
  drawMesh(canvas, track.navSurface, 0.12f, &navTint, track.waterLevel, false);
  for (const Ramp& r : track.ramps) drawRamp(canvas, r);
  for (const auto* group : {&track.scenery, &track.rocks, &track.buoys}) {
    for (const Placement& p : *group) {
      // Metres times pixels per metre, with a floor so small things stay visible: a radius of 0.5
      // m at 2 pixels per metre gives 1 pixel, raised to 1.5. The type must be one that
      // placementKind knows.
      const float radius = placementKind(p.type)->radius * p.scale * px;
      canvas.disc(p.position, std::max(1.5f, radius), placementColour(p.type));
    }
  }
  for (std::size_t i = 0; i < track.waypoints.size(); ++i) {
    const Waypoint& w = track.waypoints[i];
    // The modulo joins the last waypoint back to the first, closing the lap.
    canvas.line(w.position, track.waypoints[(i + 1) % track.waypoints.size()].position,
                {0.f, 0.f, 0.f});
    canvas.disc(w.position, std::max(2.f, 2.5f * px), waypointColour(w.name));
  }
  const float hw = track.finishWidth * 0.5f;
  canvas.line(along(track.finishLine, 0.f, -hw), along(track.finishLine, 0.f, hw), {1.f, 1.f, 1.f});
  for (const Pose& slot : track.grid) {
    // A stroke from 1.5 m behind the slot to 2 m ahead, with the red dot at its front end showing
    // the heading.
    canvas.line(along(slot, -1.5f, 0.f), along(slot, 2.f, 0.f), {1.f, 1.f, 1.f});
    canvas.disc(along(slot, 2.f, 0.f), std::max(1.f, 0.8f * px), {1.f, 0.2f, 0.2f});
  }
  return canvas.image();
}

}  // namespace content
