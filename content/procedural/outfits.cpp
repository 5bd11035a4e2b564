/*
 * Holds the table of outfit colour schemes and paints one of them into a square atlas.
 * outfitRegion gives each body part a rectangle in uv space, areaOf turns it into pixels, and the
 * drawing helpers place shapes by fractions of that rectangle. riderOutfitTexture paints region by
 * region and lays noise over the whole image last. The order matters, because some shapes run past
 * their region's edge and rely on the neighbour being painted afterwards.
 */
#include "content/procedural/outfits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using engine::Vec2;

const std::array<RiderOutfit, kRiderOutfitCount>& riderOutfits() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // row's position is its outfit index, and its colours follow the struct's order: suit, trim,
  // accent, helmet.
  static const std::array<RiderOutfit, kRiderOutfitCount> outfits{{
      {"gangster01", hex(0x1F2330), hex(0x2F80ED), hex(0xE8E8E8), hex(0x2F80ED),
       SuitPattern::Pinstripe},
      {"yellow02", hex(0xFFD02A), hex(0x1E1E1E), hex(0xFF7A00), hex(0xFFD02A),
       SuitPattern::RacingStripes},
      {"lightblue03", hex(0x69C3FF), hex(0xFFFFFF), hex(0x15335E), hex(0xFFFFFF),
       SuitPattern::Chevrons},
      {"grayblack04", hex(0x8C929B), hex(0x1B1C1F), hex(0xF2F2F2), hex(0xF2F2F2),
       SuitPattern::Split},
      {"gangster05", hex(0x7A1F2B), hex(0xF2F2F2), hex(0x111111), hex(0xC8303E),
       SuitPattern::Pinstripe},
      {"biker08", hex(0xA7ADB5), hex(0xE53935), hex(0x202124), hex(0xE53935), SuitPattern::Flames},
      {"biker09", hex(0xFF7A1A), hex(0xFFFFFF), hex(0x263238), hex(0xFF7A1A),
       SuitPattern::CheckerBand},
      {"biker10", hex(0xB5D334), hex(0x1A1A1A), hex(0xFFFFFF), hex(0xB5D334), SuitPattern::Zigzag},
      {"red11", hex(0xD7262E), hex(0xFFFFFF), hex(0x1A1A1A), hex(0xFFFFFF),
       SuitPattern::RacingStripes},
      {"biker12", hex(0x1E8C4E), hex(0xFFFFFF), hex(0xFFC400), hex(0x1E8C4E), SuitPattern::Bands},
  }};
  return outfits;
}

// The nine rectangles tile the unit square without gaps or overlap. The models' uvs and the
// painting must both use them, so moving one here means checking that it still borders the others
// exactly. A value outside the enum falls through to a default rectangle.
UvRect outfitRegion(OutfitRegion region) {
  switch (region) {
    case OutfitRegion::Torso:
      return {0.f, 0.5f, 0.5f, 1.f};
    case OutfitRegion::Legs:
      return {0.5f, 0.5f, 1.f, 1.f};
    case OutfitRegion::UpperArm:
      return {0.f, 0.25f, 0.25f, 0.5f};
    case OutfitRegion::Forearm:
      return {0.25f, 0.25f, 0.5f, 0.5f};
    case OutfitRegion::Gloves:
      return {0.5f, 0.25f, 0.75f, 0.5f};
    case OutfitRegion::Boots:
      return {0.75f, 0.25f, 1.f, 0.5f};
    case OutfitRegion::Helmet:
      return {0.f, 0.f, 0.5f, 0.25f};
    case OutfitRegion::Visor:
      return {0.5f, 0.f, 0.75f, 0.25f};
    case OutfitRegion::Vest:
      return {0.75f, 0.f, 1.f, 0.25f};
  }
  return {};
}

namespace {

// A region in pixels, with helpers to place things by (u, v) inside it.
struct Area {
  Rect px;
  float x(float u) const { return px.x0 + u * px.width(); }
  float y(float v) const { return px.y1 - v * px.height(); }  // v up, rows down
  // v0 is the lower edge on the body, but rows grow downwards, so v1 supplies the top row and v0
  // the bottom one, keeping y0 below y1.
  Rect rect(float u0, float v0, float u1, float v1) const { return {x(u0), y(v1), x(u1), y(v0)}; }
};

Area areaOf(OutfitRegion region) {
  const UvRect r = outfitRegion(region);
  const float s = float(kRiderOutfitTextureSize);
  // The atlas has v pointing up and the image has row 0 at the top, so v is flipped. The helmet's
  // v 0..0.25 becomes rows 192..256 of the 256.
  return {{r.u0 * s, (1.f - r.v1) * s, r.u1 * s, (1.f - r.v0) * s}};
}

// Draws over a torso already filled with the suit colour. Since u goes once round the body, 0 and
// 1 meet at the back, and patterns have to match up there.
void torsoPattern(Image& img, const Area& a, const RiderOutfit& o) {
  const float w = a.px.width(), h = a.px.height();
  switch (o.pattern) {
    case SuitPattern::Pinstripe:
      // Sixteen stripes, 8 pixels apart on the 128-pixel torso. The last starts at 0.9675, one
      // step short of 1.03, so the spacing stays even across the seam at the back.
      for (float u = 0.03f; u < 1.f; u += 0.0625f)
        fillRect(img, a.rect(u, 0.f, u + 0.012f, 1.f), withAlpha(o.trim, 200));
      break;
    case SuitPattern::RacingStripes:
      // A pair of stripes either side of the back and the front: the passes at 0 and 1 each supply
      // half of the back pair. The stripe beyond u 1 lands in the legs region, which
      // drawArmAndLegs fills afterwards.
      for (float c : {0.f, 0.5f, 1.f}) {
        fillRect(img, a.rect(c - 0.09f, 0.f, c - 0.035f, 1.f), o.trim);
        fillRect(img, a.rect(c + 0.035f, 0.f, c + 0.09f, 1.f), o.trim);
      }
      break;
    case SuitPattern::Chevrons:
      for (int i = 0; i < 3; ++i) {
        // The height of the V's upper edge at the centre: 0.78, 0.58, then 0.38. The arms rise
        // 0.12 above it and the lower edge runs 0.08 beneath.
        const float v = 0.78f - i * 0.2f;
        const std::array<Vec2, 6> chevron{{{a.x(0.3f), a.y(v + 0.12f)},
                                           {a.x(0.5f), a.y(v)},
                                           {a.x(0.7f), a.y(v + 0.12f)},
                                           {a.x(0.7f), a.y(v + 0.04f)},
                                           {a.x(0.5f), a.y(v - 0.08f)},
                                           {a.x(0.3f), a.y(v + 0.04f)}}};
        fillPolygon(img, chevron, i == 0 ? o.accent : o.trim);
      }
      break;
    case SuitPattern::Split: {
      // The front seam slants from u 0.5 at the collar to 0.42 at the waist; the one at the back
      // stays straight.
      const std::array<Vec2, 4> half{{{a.x(0.5f), a.y(1.f)},
                                      {a.x(1.f), a.y(1.f)},
                                      {a.x(1.f), a.y(0.f)},
                                      {a.x(0.42f), a.y(0.f)}}};
      fillPolygon(img, half, o.trim);
      fillRect(img, a.rect(0.f, 0.84f, 1.f, 0.88f), o.accent);
      break;
    }
    case SuitPattern::Flames:
      for (int i = 0; i < 8; ++i) {
        // The remainder cycles through 0, 2, 1, so neighbouring flames reach 0.45, 0.7 and 0.575
        // of the torso's height without any random numbers.
        const float u = (i + 0.5f) / 8.f, tall = 0.45f + 0.25f * ((i * 5) % 3) / 2.f;
        // Each flame is 0.14 wide at the foot but they stand 0.125 apart, so the feet overlap and
        // leave no gaps.
        const std::array<Vec2, 5> flame{{{a.x(u - 0.07f), a.y(0.f)},
                                         {a.x(u - 0.05f), a.y(tall * 0.5f)},
                                         {a.x(u + 0.03f), a.y(tall)},
                                         {a.x(u + 0.02f), a.y(tall * 0.45f)},
                                         {a.x(u + 0.07f), a.y(0.f)}}};
        fillPolygon(img, flame, o.trim);
      }
      fillRect(img, a.rect(0.f, 0.f, 1.f, 0.08f), o.accent);
      break;
    case SuitPattern::CheckerBand: {
      // An even count keeps the checks alternating where column 15 meets column 0 at the back.
      const int cols = 16;
      for (int row = 0; row < 2; ++row)
        for (int c = 0; c < cols; ++c)
          if ((c + row) % 2 == 0) {
            const float u0 = float(c) / cols, v0 = 0.62f + row * 0.1f;
            fillRect(img, a.rect(u0, v0, u0 + 1.f / cols, v0 + 0.1f), o.trim);
          } else {
            const float u0 = float(c) / cols, v0 = 0.62f + row * 0.1f;
            fillRect(img, a.rect(u0, v0, u0 + 1.f / cols, v0 + 0.1f), o.accent);
          }
      break;
    }
    case SuitPattern::Zigzag:
      for (int i = 0; i < 8; ++i) {
        // Each V starts and ends at v 0.7, so the line at u 1 joins the one at u 0.
        const float u0 = i / 8.f, u1 = (i + 0.5f) / 8.f, u2 = (i + 1) / 8.f;
        drawLine(img, {a.x(u0), a.y(0.7f)}, {a.x(u1), a.y(0.55f)}, w * 0.05f, o.trim);
        drawLine(img, {a.x(u1), a.y(0.55f)}, {a.x(u2), a.y(0.7f)}, w * 0.05f, o.trim);
      }
      fillRect(img, a.rect(0.f, 0.3f, 1.f, 0.34f), o.trim);
      break;
    case SuitPattern::Bands:
      for (float v : {0.25f, 0.5f, 0.75f}) fillRect(img, a.rect(0.f, v, 1.f, v + 0.1f), o.trim);
      // These thin lines sit directly on the upper edges of the two lower bands, which end at 0.35
      // and 0.6.
      for (float v : {0.35f, 0.6f}) fillRect(img, a.rect(0.f, v, 1.f, v + 0.025f), o.accent);
      break;
  }
  // Collar and waist band.
  fillRect(img, a.rect(0.f, 0.95f, 1.f, 1.f), o.accent);
  // Drawn after the pattern, so it covers the ends of stripes and flames that reach the waist.
  fillRect(img, a.rect(0.f, 0.f, 1.f, 0.04f), shade(o.suit, 0.6f));
  (void)h;
}

void drawArmAndLegs(Image& img, const RiderOutfit& o) {
  const Area legs = areaOf(OutfitRegion::Legs);
  // This fill also covers whatever the torso pattern drew past its right edge, so it has to come
  // after torsoPattern.
  fillRect(img, legs.px, o.suit);
  // With u 0 at the back and 0.5 at the front, 0.25 and 0.75 are the two sides of the leg.
  for (float c : {0.25f, 0.75f}) fillRect(img, legs.rect(c - 0.05f, 0.f, c + 0.05f, 1.f), o.trim);
  for (float c : {0.25f, 0.75f})
    fillRect(img, legs.rect(c - 0.075f, 0.f, c - 0.06f, 1.f), o.accent);
  // Knee pads on the front, around the middle of the leg strip.
  fillRoundedRect(img, legs.rect(0.38f, 0.42f, 0.62f, 0.58f), 4.f, shade(o.suit, 0.7f));

  const Area upper = areaOf(OutfitRegion::UpperArm), fore = areaOf(OutfitRegion::Forearm);
  fillRect(img, upper.px, o.suit);
  fillRect(img, fore.px, o.suit);
  for (const Area* a : {&upper, &fore}) fillRect(img, a->rect(0.2f, 0.f, 0.3f, 1.f), o.trim);
  fillRect(img, fore.rect(0.f, 0.82f, 1.f, 1.f), o.accent);  // cuffs at the wrist

  const Area gloves = areaOf(OutfitRegion::Gloves);
  fillRect(img, gloves.px, shade(o.trim, 0.85f));
  fillRect(img, gloves.rect(0.f, 0.f, 1.f, 0.25f), o.accent);
  const Area boots = areaOf(OutfitRegion::Boots);
  fillRect(img, boots.px, hex(0x23252B));
  fillRect(img, boots.rect(0.f, 0.f, 1.f, 0.2f), o.accent);
  fillRect(img, boots.rect(0.f, 0.45f, 1.f, 0.55f), o.trim);
}

void drawHelmet(Image& img, const RiderOutfit& o) {
  const Area helmet = areaOf(OutfitRegion::Helmet);
  fillGradient(img, helmet.px, shade(o.helmet, 1.15f), shade(o.helmet, 0.8f));
  // A stripe over the crown, front to back (u 0.5 is the front, 0 and 1 the back).
  for (float c : {0.f, 0.5f, 1.f})
    fillRect(img, helmet.rect(c - 0.05f, 0.45f, c + 0.05f, 1.f), o.trim);
  fillRect(img, helmet.rect(0.f, 0.f, 1.f, 0.12f), o.accent);  // chin rim
  // Painted after the helmet, because the crown stripe centred on u 1 runs about 6 pixels into
  // this region and the gradient has to cover it.
  const Area visor = areaOf(OutfitRegion::Visor);
  fillGradient(img, visor.px, hex(0x3B5A7A), hex(0x0E1620));
  const std::array<Vec2, 4> glint{{{visor.x(0.15f), visor.y(0.85f)},
                                   {visor.x(0.35f), visor.y(0.85f)},
                                   {visor.x(0.25f), visor.y(0.35f)},
                                   {visor.x(0.1f), visor.y(0.35f)}}};
  fillPolygon(img, glint, withAlpha(hex(0xFFFFFF), 70));
}

// The vest's colours: the suit's when it is light enough to carry at distance, else the
// trim's, with the other one (or the accent) as the band.
struct VestColours {
  Rgba body, band;
};
// Aims for a dark band on a bright body. yellow02 has a light suit and a dark trim, so it gets a
// yellow body and the dark trim as its band. gangster01 has a dark suit, so its blue trim becomes
// the body, and as its accent is light the band falls back to the suit.
VestColours vestColours(const RiderOutfit& o) {
  if (luminance(o.suit) >= 0.3f) return {o.suit, luminance(o.trim) < 0.3f ? o.trim : o.accent};
  return {o.trim, luminance(o.accent) < 0.3f ? o.accent : o.suit};
}

void drawVest(Image& img, const RiderOutfit& o) {
  const Area vest = areaOf(OutfitRegion::Vest);
  const VestColours c = vestColours(o);
  fillGradient(img, vest.px, shade(c.body, 1.1f), shade(c.body, 0.9f));
  // A wide band all round the chest, and a panel on the back and the front above it.
  fillRect(img, vest.rect(0.f, 0.42f, 1.f, 0.62f), c.band);
  // Centres 0 and 1 each draw half of the back panel; 0.5 draws the front one.
  for (float centre : {0.f, 0.5f, 1.f})
    fillRect(img, vest.rect(centre - 0.1f, 0.62f, centre + 0.1f, 0.9f), shade(c.band, 0.9f));
  fillRect(img, vest.rect(0.f, 0.f, 1.f, 0.06f), o.accent);  // hem
}

}  // namespace

Image riderOutfitTexture(int index) {
  // Clamping makes -1 draw the first outfit and 10 the last, so no index reads outside the table.
  const RiderOutfit& o = riderOutfits()[std::clamp(index, 0, kRiderOutfitCount - 1)];
  Image img(kRiderOutfitTextureSize, kRiderOutfitTextureSize, o.suit);
  const Area torso = areaOf(OutfitRegion::Torso);
  fillGradient(img, torso.px, shade(o.suit, 1.08f), shade(o.suit, 0.92f));
  torsoPattern(img, torso, o);
  drawArmAndLegs(img, o);
  drawHelmet(img, o);
  drawVest(img, o);
  // Comes last so that one grain runs over every region. With 32 cells across 256 pixels a cell is
  // 8 pixels wide, and brightness shifts by at most 3.5%. Adding the index gives each outfit its
  // own grain.
  addNoise(img, 32, 0.035f, 300u + std::uint32_t(index));
  return img;
}

}  // namespace content
