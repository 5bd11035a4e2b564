// The one picture type and its PNG writer: reads outside the picture, source-over blending
// onto opaque and clear pixels, and a file that starts like a PNG.
#include "engine/core/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(Image, ReadsOutsideThePictureAsClearAndIgnoresWritesThere) {
  Image img(3, 2, {10, 20, 30, 255});
  img.setPixel(3, 0, {1, 1, 1, 1});
  img.setPixel(-1, 1, {1, 1, 1, 1});
  EXPECT_EQ(img.pixel(2, 1), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(img.pixel(3, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(img.colour(0, 2), Vec4(0.f));
  EXPECT_EQ(img.colour(0, 0), Vec4(10.f, 20.f, 30.f, 255.f) / 255.f);
  EXPECT_TRUE(Image().empty());
}

TEST(Image, BlendsSourceOverWithCoverage) {
  struct Case {
    Rgba below, paint;
    float coverage;
    Rgba result;
  };
  const Case cases[] = {
      {{0, 0, 0, 255}, {255, 255, 255, 255}, 0.5f, {128, 128, 128, 255}},
      {{0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f, {255, 255, 255, 128}},  // colour kept, alpha half
      {{0, 0, 255, 255}, {255, 0, 0, 128}, 1.f, {128, 0, 127, 255}},
      {{9, 9, 9, 9}, {255, 0, 0, 255}, 0.f, {9, 9, 9, 9}},  // no coverage, no change
      {{9, 9, 9, 9}, {255, 0, 0, 255}, 4.f, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    Image img(1, 1, c.below);
    img.blend(0, 0, c.paint, c.coverage);
    EXPECT_EQ(img.pixel(0, 0), c.result) << c.coverage;
  }
}

TEST(Image, PngWriterWritesAFileWithThePngSignature) {
  const std::string path = ::testing::TempDir() + "engine_image.png";
  ASSERT_TRUE(writePng(Image(4, 3, {200, 100, 50, 255}), path));
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::remove(path.c_str());
  EXPECT_FALSE(writePng(Image(), path));
  EXPECT_FALSE(writePng(Image(2, 2), "/nonexistent/folder/x.png"));
}

}  // namespace
}  // namespace engine
