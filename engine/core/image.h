// The one picture type: RGBA8 pixels, rows from the top. The renderer's screenshots, the
// procedural art and the track maps are all Images, and writePng saves any of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Eight-bit colour, straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows from the top

  Image() = default;
  Image(int w, int h, Rgba fill = {0, 0, 0, 0});

  bool empty() const { return rgba.empty(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Transparent black outside the picture; x from the left, y from the top.
  Rgba pixel(int x, int y) const;
  // The same in 0..1 components.
  Vec4 colour(int x, int y) const;
  void setPixel(int x, int y, Rgba c);
  // Source-over blend of `c`, its alpha scaled by `coverage` in 0..1.
  void blend(int x, int y, Rgba c, float coverage = 1.f);
};

// Writes the image as PNG; false for an empty image or a file that cannot be written.
bool writePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
