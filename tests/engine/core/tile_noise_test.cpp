// The tileable noise: it wraps at u, v = 0 and 1 for any period and octave count, stays in
// 0..1, and a seed gives the same field every time.
#include "engine/core/tile_noise.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TileNoise, WrapsAtTheEdgesAndStaysInRange) {
  for (int period : {1, 3, 6, 12}) {
    for (float t = 0.f; t < 1.f; t += 0.0625f) {
      SCOPED_TRACE(testing::Message() << "period " << period << " at " << t);
      EXPECT_FLOAT_EQ(tileNoise(0.f, t, period, 5), tileNoise(1.f, t, period, 5));
      EXPECT_FLOAT_EQ(tileNoise(t, 0.f, period, 5), tileNoise(t, 1.f, period, 5));
      EXPECT_FLOAT_EQ(tileNoise(t - 1.f, t, period, 5), tileNoise(t, t, period, 5));
      for (int octaves : {1, 3, 4}) {
        EXPECT_FLOAT_EQ(tileFbm(0.f, t, period, 9, octaves), tileFbm(1.f, t, period, 9, octaves));
        const float f = tileFbm(t, 0.37f, period, 9, octaves);
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
      }
    }
  }
}

TEST(TileNoise, PassesThroughTheLatticeAndDependsOnTheSeed) {
  EXPECT_EQ(tileNoise(0.5f, 0.25f, 4, 3), latticeValue(2, 1, 3));
  EXPECT_EQ(tileNoise(0.3f, 0.6f, 5, 11), tileNoise(0.3f, 0.6f, 5, 11));
  int differ = 0;
  for (int i = 0; i < 16; ++i)
    differ += tileNoise(i / 16.f, 0.3f, 8, 1) != tileNoise(i / 16.f, 0.3f, 8, 2);
  EXPECT_GT(differ, 12);
}

}  // namespace
}  // namespace engine
