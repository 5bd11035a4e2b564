// The drawing helpers the texture and UI generators use on the engine's Image (RGBA8, rows
// from the top). Shapes are anti-aliased by coverage, so pictures stay clean at
// the small sizes the game shows them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/procedural/colour.h"
#include "engine/core/image.h"
#include "engine/core/math.h"

namespace content {

using engine::Image;

struct Rect {
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};

// A coverage mask (0..1 per pixel): shapes are drawn into it first, then painted
// with a colour or a gradient, so outlines, shadows and fills share one shape.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> cover;

  Mask(int w, int h) : width(w), height(h), cover(std::size_t(w) * h, 0.f) {}
  float at(int x, int y) const;
  void add(int x, int y, float c);  // union: keeps the larger coverage
};

void fill(Image& img, Rgba c);
void fillRect(Image& img, const Rect& r, Rgba c);
void fillRoundedRect(Image& img, const Rect& r, float radius, Rgba c);
// Vertical gradient from `top` to `bottom` inside a rounded rectangle.
void fillRoundedRect(Image& img, const Rect& r, float radius, Rgba top, Rgba bottom);
void strokeRoundedRect(Image& img, const Rect& r, float radius, float lineWidth, Rgba c);
void fillCircle(Image& img, engine::Vec2 centre, float radius, Rgba c);
void strokeCircle(Image& img, engine::Vec2 centre, float radius, float lineWidth, Rgba c);
// A thick segment with round ends.
void drawLine(Image& img, engine::Vec2 a, engine::Vec2 b, float width, Rgba c);
// Even-odd filled polygon, 4x4 samples per pixel.
void fillPolygon(Image& img, std::span<const engine::Vec2> points, Rgba c);
// The point `radius` from `centre` at `degrees` clockwise from straight up (rows run
// down), where a dial puts its marks.
engine::Vec2 pointOnDial(engine::Vec2 centre, float degrees, float radius);
// The ring between radii r0 and r1, from `fromDegrees` to `toDegrees` as pointOnDial
// turns: a dial's band or scale.
void fillRingSector(Image& img, engine::Vec2 centre, float r0, float r1, float fromDegrees,
                    float toDegrees, Rgba c);
// Vertical gradient over a rectangle.
void fillGradient(Image& img, const Rect& r, Rgba top, Rgba bottom);
// Multiplies brightness by 1 +- `amount` of tileable fractal noise with `cells` across the
// image, so a texture's grain wraps at its edges.
void addNoise(Image& img, int cells, float amount, std::uint32_t seed);

// Mask shapes.
void maskCapsule(Mask& m, engine::Vec2 a, engine::Vec2 b, float radius);
void maskCircle(Mask& m, engine::Vec2 centre, float radius);
void maskPolygon(Mask& m, std::span<const engine::Vec2> points);
void maskRoundedRect(Mask& m, const Rect& r, float radius);
// Paints the mask (shifted by `offset`) in one colour, or in a vertical gradient
// running from `top` at y0 to `bottom` at y1.
void paintMask(Image& img, const Mask& m, Rgba c, engine::Vec2 offset = {0.f, 0.f});
void paintMask(Image& img, const Mask& m, Rgba top, Rgba bottom, float y0, float y1);
// A mask grown by `radius` pixels (for outlines).
Mask dilate(const Mask& m, float radius);

// A regular star or polygon outline: `points` tips, alternate radii outer/inner.
std::vector<engine::Vec2> starPoints(engine::Vec2 centre, float outer, float inner, int points,
                                     float rotationDegrees = 0.f);
// Box-filtered copy `factor` times smaller (for pictures drawn large, then shrunk).
Image downsample(const Image& src, int factor);
// Source-over copy of `src` with its top-left corner at (x, y).
void blit(Image& dst, const Image& src, int x, int y);

}  // namespace content
