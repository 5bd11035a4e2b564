#include "content/procedural/flame_art.h"

#include <algorithm>
#include <cmath>

#include "content/procedural/colour.h"

namespace content {

engine::Image flameImage() {
  constexpr int kSize = 32;
  const engine::Rgba core = hex(0xFFF6D8), mid = hex(0xFFB020), rim = hex(0xFF4A10);
  engine::Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = (x + 0.5f) / kSize * 2.f - 1.f;  // -1..1 across
      const float v = (y + 0.5f) / kSize;              // 0 at the top (the tip) .. 1
      // Narrow at the tip, full at the root: the teardrop's half width at this height.
      const float half = 0.25f + 0.7f * std::sqrt(v);
      const float r = std::clamp(std::hypot(u / half, (v - 0.7f) / 0.75f), 0.f, 1.f);
      const float heat = 1.f - r;
      engine::Rgba c =
          heat > 0.6f ? mix(mid, core, (heat - 0.6f) / 0.4f) : mix(rim, mid, heat / 0.6f);
      c.a = static_cast<std::uint8_t>(255.f * std::clamp(heat * 1.6f, 0.f, 1.f));
      img.setPixel(x, y, c);
    }
  }
  return img;
}

}  // namespace content
