// Textures painted on first need: a painter runs once, only when the pixels or the size
// are asked for (or the waiting ones are painted ahead), and a broken painter leaves a
// plain texture rather than an upload that reads past its pixels.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace {

using engine::Image;
using engine::Texture;

Image checker(int w, int h) {
  Image image(w, h, {0, 0, 0, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x + y) % 2) image.setPixel(x, y, {255, 255, 255, 255});
  return image;
}

TEST(TextureTest, APaintedTextureIsPaintedOnceOnFirstNeed) {
  int runs = 0;
  Texture t(
      [&] {
        ++runs;
        return checker(4, 2);
      },
      "checker");
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(t.painted());
  EXPECT_EQ(t.name(), "checker");
  EXPECT_EQ(t.width(), 4);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(t.painted());
  EXPECT_EQ(t.height(), 2);
  ASSERT_EQ(t.pixels().size(), 4u * 2u * 4u);
  EXPECT_EQ(t.pixel(1, 0), engine::Vec4(1.f));
  EXPECT_EQ(t.pixel(0, 0), engine::Vec4(0.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(runs, 1);
  // Written after painting, like any texture.
  t.setPixel(0, 0, engine::Vec4(1.f));
  EXPECT_EQ(t.pixel(0, 0), engine::Vec4(1.f));
}

TEST(TextureTest, APainterOfAWrongSizedPictureLeavesAPlainTexture) {
  Texture t(
      [] {
        Image bad;
        bad.width = 8;
        bad.height = 8;
        bad.rgba.resize(10);
        return bad;
      },
      "broken");
  EXPECT_EQ(t.pixels().size(), std::size_t(t.width()) * std::size_t(t.height()) * 4u);
  Texture empty([] { return Image{}; }, "nothing");
  EXPECT_EQ(empty.width(), 1);
  EXPECT_EQ(empty.pixels().size(), 4u);
}

TEST(TextureTest, TheWaitingTexturesArePaintedAheadOnThreads) {
  std::atomic<int> runs{0};
  std::vector<std::shared_ptr<Texture>> textures;
  for (int i = 0; i < 12; ++i)
    textures.push_back(std::make_shared<Texture>([&runs, i] {
      ++runs;
      return checker(i + 1, 3);
    }));
  auto plain = std::make_shared<Texture>(2, 2);
  {
    // One dropped before anyone paints it: never painted, and not left in the waiting list.
    Texture dropped([&runs] {
      ++runs;
      return checker(1, 1);
    });
  }
  EXPECT_GE(Texture::paintWaiting(4), 12);
  EXPECT_EQ(runs.load(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(textures[std::size_t(i)]->painted());
    EXPECT_EQ(textures[std::size_t(i)]->width(), i + 1);
  }
  EXPECT_EQ(Texture::paintWaiting(4), 0);
  EXPECT_EQ(runs.load(), 12);
}

}  // namespace
