#include "content/procedural/paints.h"

#include <algorithm>

namespace content {

using engine::Vec2;

const std::array<CraftPaint, kCraftPaintCount>& craftPaints() {
  static const std::array<CraftPaint, kCraftPaintCount> paints{{
      {"yellow", hex(0xFFC61A), hex(0x1B2A4A), hex(0xFF5A1F), hex(0xE4E8EC)},
      {"red", hex(0xE0212B), hex(0xF5F5F5), hex(0x1C1C1E), hex(0xE4E8EC)},
      {"grey", hex(0x9AA3AD), hex(0xEF5B2B), hex(0x2B2F36), hex(0x3A3F47)},
      {"blue", hex(0x1E63D6), hex(0xF5F7FA), hex(0xFFD23F), hex(0xE4E8EC)},
      {"black", hex(0x1D1F24), hex(0x22D3B6), hex(0xE8383D), hex(0x34373D)},
  }};
  return paints;
}

Image craftPaintTexture(int index) {
  const CraftPaint& p = craftPaints()[std::clamp(index, 0, kCraftPaintCount - 1)];
  const int w = kCraftPaintTextureWidth, h = kCraftPaintTextureHeight;
  const float W = float(w), H = float(h);
  Image img(w, h, p.base);
  // Image rows run from the top, so v = 1 (deck) is row 0 and the keel is at the bottom.
  auto yOf = [H](float v) { return (1.f - v) * H; };

  // Deck a touch lighter, sides in the base colour, the planing bottom dark.
  fillGradient(img, {0, 0, W, yOf(0.82f)}, shade(p.base, 1.12f), p.base);
  fillGradient(img, {0, yOf(0.3f), W, H}, p.bottom, shade(p.bottom, 0.75f));
  fillRect(img, {0, yOf(0.32f), W, yOf(0.29f)}, p.accent);
  // A wide stripe down the deck's centre line (v = 1 on both sides), edged in the accent:
  // from the chase camera the deck is most of what shows of a craft ahead. It stops short
  // of u = 0, where the transom and the nose cap take their one colour.
  fillRect(img, {W * 0.04f, 0, W * 0.97f, yOf(0.95f)}, p.stripe);
  fillRect(img, {W * 0.04f, yOf(0.95f), W * 0.97f, yOf(0.94f)}, p.accent);

  // The swoosh: a band that climbs from the stern towards the bow.
  const std::array<Vec2, 6> swoosh{{{0.f, yOf(0.4f)},
                                    {W * 0.55f, yOf(0.47f)},
                                    {W * 0.92f, yOf(0.78f)},
                                    {W * 0.78f, yOf(0.81f)},
                                    {W * 0.5f, yOf(0.69f)},
                                    {0.f, yOf(0.66f)}}};
  fillPolygon(img, swoosh, p.stripe);
  const std::array<Vec2, 4> pin{
      {{0.f, yOf(0.38f)}, {W * 0.6f, yOf(0.45f)}, {W * 0.6f, yOf(0.42f)}, {0.f, yOf(0.355f)}}};
  fillPolygon(img, pin, p.accent);
  // Bow flash: a few chevrons near the nose.
  for (int i = 0; i < 3; ++i) {
    const float x = W * (0.93f + 0.025f * i);
    const std::array<Vec2, 4> chevron{
        {{x, yOf(0.45f)}, {x + 5.f, yOf(0.58f)}, {x + 9.f, yOf(0.58f)}, {x + 4.f, yOf(0.45f)}}};
    fillPolygon(img, chevron, p.accent);
  }
  addNoise(img, 16, 0.04f, 11u + std::uint32_t(index));
  return img;
}

}  // namespace content
