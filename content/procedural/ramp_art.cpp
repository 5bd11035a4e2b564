#include "content/procedural/ramp_art.h"

#include <cmath>

#include "content/procedural/colour.h"
#include "content/procedural/noise.h"

namespace content {

engine::Image rampTopImage() {
  constexpr int kW = 64, kH = 128;
  const engine::Rgba orange = hex(0xFF6A13), white = hex(0xF4F1EA), edge = hex(0x2B2F36);
  engine::Image img(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float u = (x + 0.5f) / kW;
      // Rows from the top, v up: flip so the chevrons point to the lip.
      const float v = 1.f - (y + 0.5f) / kH;
      const float band = v * 2.f - std::abs(u - 0.5f) * 0.9f;
      engine::Rgba c = band - std::floor(band) < 0.5f ? orange : white;
      if (u < 0.07f || u > 0.93f) c = edge;
      c = mix(c, edge, 0.12f * hashUnit(x, y, 0x4a3f));
      img.setPixel(x, y, c);
    }
  }
  return img;
}

}  // namespace content
