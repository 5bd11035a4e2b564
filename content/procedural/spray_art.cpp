#include "content/procedural/spray_art.h"

#include <algorithm>
#include <cmath>

#include "content/procedural/colour.h"
#include "content/procedural/noise.h"

namespace content {
namespace {

constexpr int kWidth = 32, kHeight = 64;

struct Streak {
  float x;     // centre across, 0..1
  float head;  // where the bead sits along, 0 tail .. 1 head
  float length, width;
};

// Five streaks of different lengths, the middle ones longest, so the sheet's outline
// is ragged at both ends rather than a rectangle.
constexpr Streak kStreaks[] = {{0.18f, 0.72f, 0.45f, 0.07f},
                               {0.36f, 0.88f, 0.7f, 0.09f},
                               {0.52f, 0.8f, 0.6f, 0.1f},
                               {0.68f, 0.92f, 0.75f, 0.08f},
                               {0.84f, 0.66f, 0.4f, 0.06f}};

// A streak's cover at (u, v): a bead at its head trailing a thinning tail.
float streakCover(const Streak& s, float u, float v) {
  const float along = (s.head - v) / s.length;  // 0 at the head, 1 at the tail's end
  if (along < -0.12f || along > 1.f) return 0.f;
  const float halfWidth = along < 0.f ? s.width * std::sqrt(1.f - std::pow(along / 0.12f, 2.f))
                                      : s.width * (1.f - 0.75f * along);
  const float across = std::abs(u - s.x) / std::max(halfWidth, 1e-3f);
  return std::clamp((1.f - across) * 2.f, 0.f, 1.f) * (1.f - along * along);
}

}  // namespace

engine::Image sprayStreakImage() {
  engine::Image img(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float u = (x + 0.5f) / kWidth;
      const float v = 1.f - (y + 0.5f) / kHeight;  // rows from the top: the head is row 0
      float drop = 0.f;
      for (const Streak& s : kStreaks) drop = std::max(drop, streakCover(s, u, v));
      // The foam between them: torn noise, thickest in the middle of the sheet.
      const float middle = std::max(0.f, 1.f - std::hypot((u - 0.5f) * 2.2f, (v - 0.6f) * 2.4f));
      const float torn = valueNoise3({u * 6.f, v * 10.f, 0.f}, 41u);
      const float haze = std::clamp(torn * 2.f - 0.7f, 0.f, 1.f) * middle;
      const float alpha = std::max(drop * 0.95f, haze * 0.55f);
      // Beads catch the light near the head; the haze stays a soft white.
      const float light = drop > haze ? 0.84f + 0.16f * std::clamp(v * 1.2f, 0.f, 1.f) : 0.92f;
      img.setPixel(x, y,
                   {std::uint8_t(255.f * light), std::uint8_t(255.f * light),
                    std::uint8_t(255.f * std::min(1.f, light + 0.05f)),
                    std::uint8_t(255.f * std::clamp(alpha, 0.f, 1.f))});
    }
  }
  return img;
}

}  // namespace content
