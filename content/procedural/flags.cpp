/*
 * Paints each flag with its own small function on a canvas four times the final size, 384 by 256
 * pixels, then averages it down to 96 by 64. The painters work in fractions of W and H and build
 * up layers, so a later call covers what an earlier one drew. Shared helpers supply bands,
 * crosses, stars and the union flag, which serves both as a whole flag and as a corner of another.
 * The caller's index picks the painter from one table and the country's name from another, so the
 * two tables must stay in the same order.
 */
#include "content/procedural/flags.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using engine::Vec2;
using game::kFlagCount;

namespace {

constexpr int kScale = 4;  // drawn large, then shrunk for clean edges
constexpr float W = kFlagWidth * kScale;
constexpr float H = kFlagHeight * kScale;

void horizontalBands(Image& img, std::initializer_list<std::pair<float, Rgba>> bands) {
  float y = 0.f;
  for (auto [share, colour] : bands) {
    fillRect(img, {0, y * H, W, (y + share) * H}, colour);
    y += share;
  }
}

void verticalThirds(Image& img, Rgba a, Rgba b, Rgba c) {
  fillRect(img, {0, 0, W / 3, H}, a);
  fillRect(img, {W / 3, 0, 2 * W / 3, H}, b);
  fillRect(img, {2 * W / 3, 0, W, H}, c);
}

void nordicCross(Image& img, Rgba field, Rgba cross) {
  fill(img, field);
  // The upright runs from x = 120 to 168 of 384, left of the middle, which becomes 30 to 42 after
  // shrinking.
  fillRect(img, {W * 5.f / 16.f, 0, W * 7.f / 16.f, H}, cross);
  fillRect(img, {0, H * 0.4f, W, H * 0.6f}, cross);
}

// The union flag inside `r`.
void unionFlag(Image& img, const Rect& r) {
  const Rgba blue = hex(0x012169), white = hex(0xFFFFFF), red = hex(0xC8102E);
  fillRect(img, r, blue);
  const float h = r.height();
  const Vec2 c{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
  // The corners go round the rectangle, so entries i and i + 2 are opposite and two lines make
  // both diagonals.
  const Vec2 corners[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
  for (int i = 0; i < 2; ++i) drawLine(img, corners[i], corners[i + 2], h * 0.2f, white);
  // Red diagonals sit off-centre in the white, turned the same way in every quarter.
  for (const Vec2& corner : corners) {
    const Vec2 d = glm::normalize(corner - c);
    // The offset is d turned a quarter turn, so it flips when d flips. Opposite arms therefore
    // shift to opposite sides, which gives the pinwheel look.
    const Vec2 side = Vec2(d.y, -d.x) * (h * 0.045f);
    drawLine(img, c + side, corner + side, h * 0.066f, red);
  }
  // The upright crosses come after the diagonals to cover their meeting point. White reaches h / 6
  // from the centre line and red h / 10, leaving a white edge of h / 15 on each side.
  fillRect(img, {r.x0, c.y - h / 6, r.x1, c.y + h / 6}, white);
  fillRect(img, {c.x - h / 6, r.y0, c.x + h / 6, r.y1}, white);
  fillRect(img, {r.x0, c.y - h / 10, r.x1, c.y + h / 10}, red);
  fillRect(img, {c.x - h / 10, r.y0, c.x + h / 10, r.y1}, red);
}

void star(Image& img, Vec2 centre, float outer, int points, Rgba c, float innerRatio = 0.45f) {
  const auto pts = starPoints(centre, outer, outer * innerRatio, points);
  fillPolygon(img, pts, c);
}

void sweden(Image& img) {
  nordicCross(img, hex(0x006AA7), hex(0xFECC00));
}

void unitedKingdom(Image& img) {
  unionFlag(img, {0, 0, W, H});
}

// The outline is in units of `size`, with y downwards, so the top tip lies exactly `size` above
// the centre.
std::vector<Vec2> mapleLeaf(Vec2 centre, float size) {
  // Right half from the top tip down to the stem; the left half mirrors it.
  static const Vec2 half[] = {{0.f, -1.f},     {0.17f, -0.66f}, {0.34f, -0.74f}, {0.27f, -0.2f},
                              {0.52f, -0.47f}, {0.6f, -0.33f},  {0.9f, -0.4f},   {0.78f, -0.06f},
                              {0.92f, 0.02f},  {0.48f, 0.38f},  {0.56f, 0.56f},  {0.05f, 0.48f},
                              {0.06f, 0.96f}};
  std::vector<Vec2> pts;
  for (const Vec2& p : half) pts.push_back(centre + p * size);
  // Walking back up the mirrored side keeps the points in order round the outline. Index 0 is
  // skipped because the tip lies on the axis and would be doubled, so 13 points become 25.
  for (int i = int(std::size(half)) - 1; i >= 1; --i)
    pts.push_back(centre + Vec2(-half[i].x, half[i].y) * size);
  return pts;
}

void canada(Image& img) {
  const Rgba red = hex(0xD80621);
  fill(img, hex(0xFFFFFF));
  fillRect(img, {0, 0, W / 4, H}, red);
  fillRect(img, {W * 3 / 4, 0, W, H}, red);
  const auto leaf = mapleLeaf({W / 2, H * 0.5f}, H * 0.36f);
  fillPolygon(img, leaf, red);
}

void australia(Image& img) {
  const Rgba white = hex(0xFFFFFF);
  fill(img, hex(0x00008B));
  // The corner must follow the fill, which replaces the whole canvas. Every width in unionFlag
  // comes from the rectangle's height, so the half-size version keeps its proportions.
  unionFlag(img, {0, 0, W / 2, H / 2});
  star(img, {W / 4, H * 0.75f}, H * 0.15f, 7, white);
  // The Southern Cross on the fly.
  star(img, {W * 0.75f, H * 0.84f}, H * 0.075f, 7, white);
  star(img, {W * 0.75f, H * 0.17f}, H * 0.075f, 7, white);
  star(img, {W * 0.62f, H * 0.44f}, H * 0.075f, 7, white);
  star(img, {W * 0.88f, H * 0.39f}, H * 0.075f, 7, white);
  star(img, {W * 0.81f, H * 0.56f}, H * 0.045f, 5, white);
}

void germany(Image& img) {
  horizontalBands(img,
                  {{1.f / 3, hex(0x000000)}, {1.f / 3, hex(0xDD0000)}, {1.f / 3, hex(0xFFCE00)}});
}

void spain(Image& img) {
  horizontalBands(img, {{0.25f, hex(0xAA151B)}, {0.5f, hex(0xF1BF00)}, {0.25f, hex(0xAA151B)}});
  // A hint of the crest: a small crowned shield towards the hoist.
  const Rect shield{W * 0.22f, H * 0.36f, W * 0.34f, H * 0.66f};
  // The shield goes down first, then its gold top-left quarter over it, and last the bar above it,
  // which ends 0.01 H short of the shield's top.
  fillRoundedRect(img, shield, W * 0.03f, hex(0xAA151B));
  fillRect(img, {shield.x0, shield.y0, (shield.x0 + shield.x1) / 2, (shield.y0 + shield.y1) / 2},
           hex(0xC8A450));
  fillRoundedRect(img, {shield.x0 - W * 0.01f, H * 0.3f, shield.x1 + W * 0.01f, H * 0.35f},
                  H * 0.02f, hex(0xC8A450));
}

void france(Image& img) {
  verticalThirds(img, hex(0x002395), hex(0xFFFFFF), hex(0xED2939));
}

void italy(Image& img) {
  verticalThirds(img, hex(0x009246), hex(0xFFFFFF), hex(0xCE2B37));
}

void america(Image& img) {
  const Rgba red = hex(0xB22234), white = hex(0xFFFFFF);
  // Even stripes are red, so the first and the thirteenth both are.
  for (int i = 0; i < 13; ++i)
    fillRect(img, {0, H * i / 13, W, H * (i + 1) / 13}, i % 2 ? white : red);
  // Seven thirteenths of the height makes the blue corner end exactly on the lower edge of the
  // seventh stripe.
  const float cw = W * 0.4f, ch = H * 7 / 13;
  fillRect(img, {0, 0, cw, ch}, hex(0x3C3B6E));
  for (int row = 0; row < 9; ++row) {
    const int count = row % 2 ? 5 : 6;
    for (int i = 0; i < count; ++i) {
      // Columns are counted in twelfths of the corner's width: rows of six use 1, 3 to 11 and rows
      // of five use 2, 4 to 10, so they interlock. Five rows of six and four of five give 50
      // stars.
      const float x = cw * (2 * i + (row % 2 ? 2 : 1)) / 12.f;
      star(img, {x, ch * (row + 1) / 10.f}, H * 0.034f, 5, white, 0.4f);
    }
  }
}

void brazil(Image& img) {
  fill(img, hex(0x009C3B));
  const std::array<Vec2, 4> rhombus{
      {{W * 0.085f, H / 2}, {W / 2, H * 0.12f}, {W * 0.915f, H / 2}, {W / 2, H * 0.88f}}};
  fillPolygon(img, rhombus, hex(0xFFDF00));
  const Vec2 c{W / 2, H / 2};
  const float r = H * 0.25f;
  fillCircle(img, c, r, hex(0x002776));
  // The white band: an arc of a large circle centred below and left, kept in the disc.
  const Vec2 arcCentre = c + Vec2(-W * 0.1f, H * 0.72f);
  // The radius is 0.01 H less than the distance to the disc's centre, so the band passes just
  // below that centre.
  const float arcRadius = glm::length(c - arcCentre) - H * 0.01f;
  // The whole ring is drawn on a separate image first, because it runs far beyond the disc and has
  // to be cut to it before it reaches the flag.
  Image band(img.width, img.height);
  strokeCircle(band, arcCentre, arcRadius, H * 0.045f, hex(0xFFFFFF));
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // This is the same one-pixel edge ramp that fillCircle gives the disc, so the band fades out
      // exactly where the disc does.
      const float inside =
          std::clamp(r - glm::length(Vec2(x + 0.5f, y + 0.5f) - c) + 0.5f, 0.f, 1.f);
      const Rgba b = band.pixel(x, y);
      // The band's alpha is passed as coverage and its colour made opaque, so that the alpha
      // counts once and not twice.
      if (b.a && inside > 0.f) img.blend(x, y, withAlpha(b, 255), b.a / 255.f * inside);
    }
  for (Vec2 s : {Vec2(0.47f, 0.58f), Vec2(0.53f, 0.63f), Vec2(0.44f, 0.66f), Vec2(0.56f, 0.55f),
                 Vec2(0.5f, 0.69f)})
    star(img, {W * s.x, H * s.y}, H * 0.018f, 5, hex(0xFFFFFF));
}

void netherlands(Image& img) {
  horizontalBands(img,
                  {{1.f / 3, hex(0xAE1C28)}, {1.f / 3, hex(0xFFFFFF)}, {1.f / 3, hex(0x21468B)}});
}

void japan(Image& img) {
  fill(img, hex(0xFFFFFF));
  fillCircle(img, {W / 2, H / 2}, H * 0.3f, hex(0xBC002D));
}

}  // namespace

const std::array<Country, kFlagCount>& flagCountries() {
  // The order here is the flag index. A country added or moved must be added or moved in the
  // painters of flagImage as well.
  static const std::array<Country, kFlagCount> countries{{{"Sweden"},
                                                          {"United Kingdom"},
                                                          {"Canada"},
                                                          {"Australia"},
                                                          {"Germany"},
                                                          {"Spain"},
                                                          {"France"},
                                                          {"Italy"},
                                                          {"America"},
                                                          {"Brazil"},
                                                          {"Netherlands"},
                                                          {"Japan"}}};
  return countries;
}

Image flagImage(int index) {
  using Painter = void (*)(Image&);
  static constexpr Painter painters[kFlagCount] = {sweden,  unitedKingdom, canada,      australia,
                                                   germany, spain,         france,      italy,
                                                   america, brazil,        netherlands, japan};
  Image big(int(W), int(H), hex(0xFFFFFF));
  // An index out of range takes the nearest end: -3 paints the first flag and 40 the last.
  painters[std::clamp(index, 0, kFlagCount - 1)](big);
  return downsample(big, kScale);
}

}  // namespace content
