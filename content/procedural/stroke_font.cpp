/*
 * Draws text as polylines swept with a round brush. A static table holds the glyphs in units of
 * the glyph height, and find() looks characters up in it for both measuring and drawing.
 * strokeText scales the points to pixels and adds them to a mask; paintTextCentred measures first,
 * then draws into a mask of its own and paints that in one colour. Measuring and drawing must
 * advance by the same amounts or centred text drifts.
 */
#include "content/procedural/stroke_font.h"

#include <cmath>
#include <vector>

namespace content {

using engine::Vec2;

namespace {

using Polyline = std::vector<Vec2>;

struct Glyph {
  char c;
  float advance;                  // in glyph heights
  // Each polyline is a separate pen stroke, with no line drawn between one and the next.
  std::vector<Polyline> strokes;  // in a box 0..advance by 0..1, y down
};

// An elliptical arc from `a0` to `a1` degrees (0 = right, 90 = down), `steps` pieces.
Polyline arc(Vec2 centre, Vec2 radius, float a0, float a1, int steps = 14) {
  Polyline p;
  // Both ends are included, so there are steps + 1 points. When a1 is below a0 the arc runs the
  // other way round, anticlockwise on screen.
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(a0 + (a1 - a0) * i / steps);
    p.push_back(centre + Vec2(std::cos(a) * radius.x, std::sin(a) * radius.y));
  }
  return p;
}

// Nothing is merged at the seam: the last point of `a` and the first of `b` end up neighbours, so
// any gap between them is drawn as a straight piece.
Polyline join(Polyline a, const Polyline& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built once, on the first call, and constant afterwards, so pointers into it stay valid.
const std::vector<Glyph>& glyphs() {
  static const std::vector<Glyph> table = [] {
    std::vector<Glyph> g;
    g.push_back({'0', 0.62f, {arc({0.31f, 0.5f}, {0.26f, 0.46f}, 0.f, 360.f, 28)}});
    g.push_back({'1', 0.45f, {{{0.08f, 0.22f}, {0.3f, 0.04f}, {0.3f, 0.96f}}}});
    g.push_back({'2',
                 0.62f,
                 {join(arc({0.31f, 0.28f}, {0.24f, 0.23f}, 200.f, 360.f),
                       Polyline{{0.52f, 0.42f}, {0.07f, 0.96f}, {0.57f, 0.96f}})}});
    // Angles past 360 keep the sweep going clockwise: 210 to 450 runs over the top and down to the
    // bottom of the upper bowl.
    g.push_back({'3',
                 0.62f,
                 {arc({0.3f, 0.27f}, {0.23f, 0.22f}, 210.f, 450.f),
                  arc({0.3f, 0.71f}, {0.26f, 0.25f}, 270.f, 505.f)}});
    g.push_back({'4', 0.62f, {{{0.44f, 0.96f}, {0.44f, 0.04f}, {0.05f, 0.68f}, {0.58f, 0.68f}}}});
    g.push_back({'5',
                 0.62f,
                 {join(Polyline{{0.54f, 0.04f}, {0.12f, 0.04f}, {0.09f, 0.44f}},
                       arc({0.3f, 0.67f}, {0.26f, 0.29f}, 235.f, 495.f))}});
    // The stem runs backwards from 280 to 180 degrees and ends at (0.06, 0.5); the seam then drops
    // to the bowl's start at (0.07, 0.7).
    g.push_back({'6',
                 0.62f,
                 {join(arc({0.34f, 0.5f}, {0.28f, 0.46f}, 280.f, 180.f),
                       arc({0.32f, 0.7f}, {0.25f, 0.26f}, 180.f, -180.f, 20))}});
    g.push_back({'7', 0.62f, {{{0.05f, 0.04f}, {0.57f, 0.04f}, {0.2f, 0.96f}}}});
    g.push_back({'8',
                 0.62f,
                 {arc({0.31f, 0.27f}, {0.21f, 0.23f}, 0.f, 360.f, 22),
                  arc({0.31f, 0.72f}, {0.26f, 0.24f}, 0.f, 360.f, 22)}});
    g.push_back({'9',
                 0.62f,
                 {join(arc({0.3f, 0.3f}, {0.25f, 0.26f}, 0.f, 360.f, 20),
                       arc({0.28f, 0.5f}, {0.28f, 0.46f}, 0.f, 100.f))}});
    g.push_back({'G',
                 0.74f,
                 {join(arc({0.4f, 0.5f}, {0.34f, 0.46f}, -40.f, -330.f, 26),
                       Polyline{{0.7f, 0.56f}, {0.42f, 0.56f}}),
                  {{0.7f, 0.56f}, {0.7f, 0.86f}}}});
    g.push_back({'O', 0.8f, {arc({0.4f, 0.5f}, {0.35f, 0.46f}, 0.f, 360.f, 30)}});
    g.push_back(
        {'F',
         0.56f,
         {{{0.5f, 0.04f}, {0.08f, 0.04f}, {0.08f, 0.96f}}, {{0.08f, 0.48f}, {0.42f, 0.48f}}}});
    g.push_back({'I', 0.24f, {{{0.12f, 0.04f}, {0.12f, 0.96f}}}});
    g.push_back({'N', 0.7f, {{{0.08f, 0.96f}, {0.08f, 0.04f}, {0.62f, 0.96f}, {0.62f, 0.04f}}}});
    g.push_back({'S',
                 0.62f,
                 {join(arc({0.31f, 0.27f}, {0.24f, 0.23f}, -20.f, -270.f, 12),
                       join(Polyline{{0.31f, 0.5f}},
                            arc({0.31f, 0.73f}, {0.25f, 0.23f}, -90.f, 160.f, 14)))}});
    g.push_back({'H',
                 0.7f,
                 {{{0.08f, 0.04f}, {0.08f, 0.96f}},
                  {{0.62f, 0.04f}, {0.62f, 0.96f}},
                  {{0.08f, 0.5f}, {0.62f, 0.5f}}}});
    // The dot is a line whose two ends coincide, so it is drawn as a capsule of no length.
    g.push_back({'!', 0.26f, {{{0.13f, 0.04f}, {0.13f, 0.68f}}, {{0.13f, 0.95f}, {0.13f, 0.95f}}}});
    return g;
  }();
  return table;
}

// An exact match, so lower case is not found; a space has no glyph either and gets null, which
// callers turn into kSpaceAdvance.
const Glyph* find(char c) {
  for (const Glyph& g : glyphs())
    if (g.c == c) return &g;
  return nullptr;
}

constexpr float kSpacing = 0.14f;  // between glyphs, in glyph heights
constexpr float kSpaceAdvance = 0.4f;

}  // namespace

bool strokeFontHas(char c) {
  return find(c) != nullptr;
}

// Spacing goes between characters, not after the last: "GO!" at height 100 is 74 + 14 + 80 + 14 +
// 26 = 208. The stroke radius is not counted, so thick strokes can reach past this width.
float strokeTextWidth(std::string_view text, float height) {
  float w = 0.f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = find(text[i]);
    w += (g ? g->advance : kSpaceAdvance) * height;
    if (i + 1 < text.size()) w += kSpacing * height;
  }
  return w;
}

void strokeText(Mask& m, std::string_view text, Vec2 origin, float height, float strokeRadius) {
  float x = origin.x;
  for (char c : text) {
    const Glyph* g = find(c);
    if (g) {
      for (const Polyline& line : g->strokes) {
        auto at = [&](Vec2 p) { return Vec2(x + p.x * height, origin.y + p.y * height); };
        if (line.size() == 1) maskCircle(m, at(line[0]), strokeRadius);
        // Comparing i + 1 with the size, rather than subtracting from it, keeps an empty line from
        // wrapping the unsigned count.
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
          maskCapsule(m, at(line[i]), at(line[i + 1]), strokeRadius);
      }
    }
    x += ((g ? g->advance : kSpaceAdvance) + kSpacing) * height;
  }
}

void paintTextCentred(Image& img, std::string_view text, Vec2 centre, float height, float weight,
                      Rgba c) {
  // The mask matches the image's size, so both use the same pixel coordinates.
  Mask m(img.width, img.height);
  const float w = strokeTextWidth(text, height);
  strokeText(m, text, {centre.x - w / 2, centre.y - height / 2}, height, height * weight);
  paintMask(img, m, c);
}

}  // namespace content
