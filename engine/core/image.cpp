/*
 * Fills, reads, blends and saves pixels held in one flat byte array. Pixel (x, y) starts at byte
 * (y * width + x) * 4, and both pixel() and setPixel() check contains() before they index. blend()
 * reads and writes through those two.
 */
#include "engine/core/image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace engine {

Image::Image(int w, int h, Rgba fill) : width(w), height(h), rgba(std::size_t(w) * h * 4) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

Rgba Image::pixel(int x, int y) const {
  if (!contains(x, y) || empty()) return {0, 0, 0, 0};
  const std::size_t i = (std::size_t(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Vec4 Image::colour(int x, int y) const {
  const Rgba p = pixel(x, y);
  return Vec4(p.r, p.g, p.b, p.a) / 255.f;
}

void Image::setPixel(int x, int y, Rgba c) {
  if (!contains(x, y)) return;
  const std::size_t i = (std::size_t(y) * width + x) * 4;
  rgba[i] = c.r;
  rgba[i + 1] = c.g;
  rgba[i + 2] = c.b;
  rgba[i + 3] = c.a;
}

void Image::blend(int x, int y, Rgba c, float coverage) {
  if (!contains(x, y) || coverage <= 0.f) return;
  const float sa = c.a / 255.f * std::min(coverage, 1.f);
  const Rgba d = pixel(x, y);
  const float da = d.a / 255.f;
  // Colours are stored with straight alpha, so the weighted sum has to be divided by the resulting
  // alpha. Opaque white at coverage 0.5 over transparent black gives sa 0.5, oa 0.5 and channels
  // 255 * 0.5 / 0.5 = 255, with alpha 127.5 rounded to 128.
  const float oa = sa + da * (1.f - sa);
  if (oa <= 0.f) return;
  auto channel = [&](std::uint8_t s, std::uint8_t dst) {
    return std::uint8_t(std::lround((s * sa + dst * da * (1.f - sa)) / oa));
  };
  setPixel(x, y,
           {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
            std::uint8_t(std::lround(oa * 255.f))});
}

bool writePng(const Image& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0 || image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

}  // namespace engine
