/*
 * Draws antialiased shapes into images and coverage masks. Each shape is turned either into a
 * signed distance, walked by forDistance, or into a list of corners, walked by forPolygon. Both
 * walkers clip to the target and hand a callback the covered pixels with their coverage, and the
 * callback blends a colour into an Image or adds to a Mask. A mask can be built from several
 * shapes, widened with dilate and then coloured with paintMask. Coordinates are in pixels with y
 * downwards, and pixel (x, y) has its centre at (x + 0.5, y + 0.5).
 */
#include "content/procedural/image.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/tile_noise.h"

namespace content {

using engine::Vec2;

// Reading outside gives zero, so dilate can look past the borders without checks of its own.
float Mask::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0.f;
  return cover[std::size_t(y) * width + x];
}

void Mask::add(int x, int y, float c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  float& v = cover[std::size_t(y) * width + x];
  // Keeps the larger coverage instead of the sum, so overlapping shapes join without a seam or
  // excess: 0.6 and then 0.7 leaves 0.7.
  v = std::max(v, std::clamp(c, 0.f, 1.f));
}

namespace {

// Coverage of a pixel from a signed distance (negative inside), one pixel of ramp.
float coverageFromDistance(float d) {
  // A centre half a pixel inside gives 1, one on the edge 0.5, and one half a pixel outside 0.
  return std::clamp(0.5f - d, 0.f, 1.f);
}

// Measures to a core box shrunk by `radius` on every side, then takes the radius off again, which
// rounds the corners. The length counts outside the core and the min term inside it. For a 10 by
// 10 box with radius 2, the middle gives 0 - 3 - 2 = -5 and a corner 2.83 - 2 = 0.83, just
// outside. The radius should not exceed half the shorter side, or `half` turns negative.
float roundedRectDistance(Vec2 p, const Rect& r, float radius) {
  const Vec2 centre{(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f};
  const Vec2 half{r.width() * 0.5f - radius, r.height() * 0.5f - radius};
  const Vec2 q = glm::abs(p - centre) - half;
  return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamping t to the segment gives round ends. When a equals b, t is 0 and the result is the
  // distance to a point, which maskCircle relies on.
  const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

// Calls `visit(x, y, coverage)` for every pixel of the box [x0,x1)x[y0,y1) with the
// coverage the signed distance gives at its centre.
void forDistance(int width, int height, float x0, float y0, float x1, float y1,
                 const std::function<float(Vec2)>& distance,
                 const std::function<void(int, int, float)>& visit) {
  // The box is widened because the coverage ramp reaches half a pixel beyond the shape, and
  // clipped so that `visit` gets only pixels within the given size.
  const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
  const int ix1 = std::min(width, int(std::ceil(x1)) + 1);
  const int iy1 = std::min(height, int(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      const float c = coverageFromDistance(distance(Vec2(x + 0.5f, y + 0.5f)));
      if (c > 0.f) visit(x, y, c);
    }
}

// Even-odd coverage on 4x4 samples per pixel, a sample row at a time: the edges' crossings
// of the row, sorted, bound the runs inside, so the cost is the crossings plus the pixels
// rather than every edge at every sample.
void forPolygon(int width, int height, std::span<const Vec2> pts,
                const std::function<void(int, int, float)>& visit) {
  // This also protects the read of pts[0] below when the span is empty.
  if (pts.size() < 3) return;
  Vec2 lo = pts[0], hi = pts[0];
  for (Vec2 p : pts) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const int x0 = std::max(0, int(std::floor(lo.x))), y0 = std::max(0, int(std::floor(lo.y)));
  const int x1 = std::min(width, int(std::ceil(hi.x)) + 1);
  const int y1 = std::min(height, int(std::ceil(hi.y)) + 1);
  // A polygon wholly to one side would make x1 - x0 negative, which as a size for `hits` would be
  // enormous. An empty range of rows needs no test, since the loop then does nothing.
  if (x0 >= x1) return;
  // One counter per pixel of the current row, from 0 to 16 samples inside.
  std::vector<int> hits(std::size_t(x1 - x0));
  std::vector<float> crossings;
  for (int y = y0; y < y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    for (int sy = 0; sy < 4; ++sy) {
      const float py = y + (sy + 0.5f) / 4.f;
      crossings.clear();
      // j trails i by one and starts at the last point, so the closing edge is included.
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        // One end must be above the row and the other not, so a level edge never reaches the
        // division and a corner lying on the row is not counted twice. A closed outline thus gives
        // an even number of crossings, which the pairing below needs.
        if ((a.y > py) != (b.y > py))
          crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
      }
      std::sort(crossings.begin(), crossings.end());
      // A sample at px is inside when an odd number of crossings lie beyond it.
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const float from = crossings[k], to = crossings[k + 1];
        // Sample columns n (px = (n + 0.5) / 4) with from <= px < to.
        const int first = std::max(x0 * 4, int(std::ceil(from * 4.f - 0.5f)));
        // Rounding both ends the same way means runs that touch never share a sample. For a run
        // from 2.3 to 3.1, first is 9 and end is 12, so samples 9, 10 and 11 all fall in pixel 2
        // and add three hits.
        const int end = std::min(x1 * 4, int(std::ceil(to * 4.f - 0.5f)));
        for (int n = first; n < end; ++n) ++hits[std::size_t(n / 4 - x0)];
      }
    }
    for (int x = x0; x < x1; ++x)
      if (const int h = hits[std::size_t(x - x0)]) visit(x, y, h / 16.f);
  }
}

}  // namespace

void fill(Image& img, Rgba c) {
  // Replaces every pixel, alpha included, where the other fills blend over what is there.
  img = Image(img.width, img.height, c);
}

void fillRect(Image& img, const Rect& r, Rgba c) {
  fillRoundedRect(img, r, 0.f, c);
}

void fillRoundedRect(Image& img, const Rect& r, float radius, Rgba c) {
  fillRoundedRect(img, r, radius, c, c);
}

void fillRoundedRect(Image& img, const Rect& r, float radius, Rgba top, Rgba bottom) {
  forDistance(
      img.width, img.height, r.x0, r.y0, r.x1, r.y1,
      [&](Vec2 p) { return roundedRectDistance(p, r, radius); },
      [&](int x, int y, float c) {
        // The colour is taken at the row's centre: a box 4 pixels high gets t = 0.125, 0.375,
        // 0.625 and 0.875. A box without height uses `top` instead of dividing by zero.
        const float t = r.height() > 0.f ? (y + 0.5f - r.y0) / r.height() : 0.f;
        img.blend(x, y, mix(top, bottom, t), c);
      });
}

void strokeRoundedRect(Image& img, const Rect& r, float radius, float lineWidth, Rgba c) {
  const float h = lineWidth * 0.5f;
  // The absolute distance less h is negative only within h of the outline, so the line lies half
  // inside and half outside `r`, and the box grows by h to hold it.
  forDistance(
      img.width, img.height, r.x0 - h, r.y0 - h, r.x1 + h, r.y1 + h,
      [&](Vec2 p) { return std::abs(roundedRectDistance(p, r, radius)) - h; },
      [&](int x, int y, float cov) { img.blend(x, y, c, cov); });
}

// Degrees run clockwise from the top: 0 is straight up and 90 gives (1, 0), to the right.
Vec2 pointOnDial(Vec2 centre, float degrees, float radius) {
  const float a = glm::radians(degrees);
  return centre + Vec2(std::sin(a), -std::cos(a)) * radius;
}

void fillRingSector(Image& img, Vec2 centre, float r0, float r1, float fromDegrees, float toDegrees,
                    Rgba c) {
  std::vector<Vec2> pts;
  const int steps = 24;
  const auto at = [&](int i) { return fromDegrees + (toDegrees - fromDegrees) * i / steps; };
  for (int i = 0; i <= steps; ++i) pts.push_back(pointOnDial(centre, at(i), r1));
  // The inner arc is walked backwards so that the 50 points form one ring; walked forwards, the
  // outline would cross itself.
  for (int i = steps; i >= 0; --i) pts.push_back(pointOnDial(centre, at(i), r0));
  fillPolygon(img, pts, c);
}

void fillCircle(Image& img, Vec2 centre, float radius, Rgba c) {
  forDistance(
      img.width, img.height, centre.x - radius, centre.y - radius, centre.x + radius,
      centre.y + radius, [&](Vec2 p) { return glm::length(p - centre) - radius; },
      [&](int x, int y, float cov) { img.blend(x, y, c, cov); });
}

void strokeCircle(Image& img, Vec2 centre, float radius, float lineWidth, Rgba c) {
  const float outer = radius + lineWidth * 0.5f;
  forDistance(
      img.width, img.height, centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
      [&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - lineWidth * 0.5f; },
      [&](int x, int y, float cov) { img.blend(x, y, c, cov); });
}

// The ends are round and reach half the width beyond a and b.
void drawLine(Image& img, Vec2 a, Vec2 b, float width, Rgba c) {
  const float h = width * 0.5f;
  forDistance(
      img.width, img.height, std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
      std::max(a.y, b.y) + h, [&](Vec2 p) { return segmentDistance(p, a, b) - h; },
      [&](int x, int y, float cov) { img.blend(x, y, c, cov); });
}

// Filling is even-odd, so where an outline overlaps itself once the overlap stays empty.
void fillPolygon(Image& img, std::span<const Vec2> points, Rgba c) {
  forPolygon(img.width, img.height, points,
             [&](int x, int y, float cov) { img.blend(x, y, c, cov); });
}

void fillGradient(Image& img, const Rect& r, Rgba top, Rgba bottom) {
  fillRoundedRect(img, r, 0.f, top, bottom);
}

void addNoise(Image& img, int cells, float amount, std::uint32_t seed) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float u = float(x) / float(img.width), v = float(y) / float(img.height);
      // Moves the noise to lie round zero, so it both lightens and darkens: 0.75 becomes 0.5, and
      // with an amount of 0.1 the shade factor is 1.05. Alpha is kept.
      const float n = engine::tileFbm(u, v, cells, seed, 3) * 2.f - 1.f;
      const Rgba p = img.pixel(x, y);
      img.setPixel(x, y, withAlpha(shade(p, 1.f + n * amount), p.a));
    }
}

void maskCapsule(Mask& m, Vec2 a, Vec2 b, float radius) {
  forDistance(
      m.width, m.height, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
      std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius,
      [&](Vec2 p) { return segmentDistance(p, a, b) - radius; },
      [&](int x, int y, float c) { m.add(x, y, c); });
}

void maskCircle(Mask& m, Vec2 centre, float radius) {
  maskCapsule(m, centre, centre, radius);
}

void maskPolygon(Mask& m, std::span<const Vec2> points) {
  forPolygon(m.width, m.height, points, [&](int x, int y, float c) { m.add(x, y, c); });
}

void maskRoundedRect(Mask& m, const Rect& r, float radius) {
  forDistance(
      m.width, m.height, r.x0, r.y0, r.x1, r.y1,
      [&](Vec2 p) { return roundedRectDistance(p, r, radius); },
      [&](int x, int y, float c) { m.add(x, y, c); });
}

void paintMask(Image& img, const Mask& m, Rgba c, Vec2 offset) {
  // The offset is rounded to whole pixels, so the mask's soft edges are moved as they are and not
  // resampled.
  const int dx = int(std::lround(offset.x)), dy = int(std::lround(offset.y));
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (const float cov = m.at(x, y); cov > 0.f) img.blend(x + dx, y + dy, c, cov);
}

void paintMask(Image& img, const Mask& m, Rgba top, Rgba bottom, float y0, float y1) {
  for (int y = 0; y < m.height; ++y) {
    // The gradient spans y0 to y1, not the mask's height, and t is not clamped here, so rows
    // outside that span pass values below 0 or above 1 to mix. If y1 is not greater than y0, the
    // whole mask takes `top`.
    const Rgba c = mix(top, bottom, y1 > y0 ? (y + 0.5f - y0) / (y1 - y0) : 0.f);
    for (int x = 0; x < m.width; ++x)
      if (const float cov = m.at(x, y); cov > 0.f) img.blend(x, y, c, cov);
  }
}

Mask dilate(const Mask& m, float radius) {
  // Distance-limited max filter; radii here are a few pixels, so brute force is fine.
  Mask out(m.width, m.height);
  // The extra pixel leaves room for the ramp, which ends half a pixel beyond the radius. With
  // radius 2, a full neighbour 2 pixels away adds 0.5 and one 3 pixels away nothing.
  const int r = int(std::ceil(radius)) + 1;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      float best = 0.f;
      // Nothing can exceed full coverage, so the search stops after the row that reaches it.
      // Results go to `out`, so grown pixels never feed into later ones.
      for (int oy = -r; oy <= r && best < 1.f; ++oy)
        for (int ox = -r; ox <= r; ++ox) {
          const float c = m.at(x + ox, y + oy);
          if (c <= 0.f) continue;
          const float d = std::sqrt(float(ox * ox + oy * oy)) - radius;
          best = std::max(best, c * coverageFromDistance(d));
        }
      out.cover[std::size_t(y) * m.width + x] = best;
    }
  return out;
}

std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner, int points,
                             float rotationDegrees) {
  std::vector<Vec2> out;
  // With an inner radius, outer and inner corners alternate: five points give ten corners 36
  // degrees apart. Without one, the result is a regular polygon with `points` corners.
  const int n = inner > 0.f ? points * 2 : points;
  for (int i = 0; i < n; ++i) {
    const float r = (inner > 0.f && i % 2) ? inner : outer;
    // Angle 0 points up (towards smaller y).
    const float a = glm::radians(rotationDegrees + 360.f * i / n);
    out.push_back(centre + Vec2(std::sin(a), -std::cos(a)) * r);
  }
  return out;
}

Image downsample(const Image& src, int factor) {
  // Whole-number division drops source columns and rows left over when the size is not a multiple
  // of `factor`.
  Image out(src.width / factor, src.height / factor);
  const float n = float(factor * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Premultiplied average so transparent pixels do not darken edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < factor; ++sy)
        for (int sx = 0; sx < factor; ++sx) {
          const Rgba p = src.pixel(x * factor + sx, y * factor + sy);
          const float pa = p.a / 255.f;
          r += p.r * pa;
          g += p.g * pa;
          b += p.b * pa;
          a += pa;
        }
      // A fully clear block keeps the new image's own pixel, which also avoids dividing by zero.
      // Otherwise colour is divided by the summed alpha but alpha by the number of samples: one
      // opaque pixel with red 200 among three clear ones gives red 200 and alpha 64.
      if (a <= 0.f) continue;
      out.setPixel(x, y,
                   {std::uint8_t(std::lround(r / a)), std::uint8_t(std::lround(g / a)),
                    std::uint8_t(std::lround(b / a)), std::uint8_t(std::lround(a / n * 255.f))});
    }
  return out;
}

// Places the top-left corner of `src` at (x, y) and blends it over `dst` instead of overwriting.
void blit(Image& dst, const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) dst.blend(x + sx, y + sy, src.pixel(sx, sy));
}

}  // namespace content
