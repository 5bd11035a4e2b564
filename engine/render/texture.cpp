/*
 * Holds a texture's pixels on the CPU, where whole-image writes raise the version at once and
 * single-pixel writes leave that to the caller.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Atomic, so textures made on different threads still get distinct ids.
std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}

// Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 127.5, then 128.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

// The buffer is sized from the clamped members, which are declared, and so initialised, before it.
Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0),
      id_(nextId()) {}

void Texture::setPixels(std::vector<std::uint8_t> rgba) {
  // A wrong-sized buffer would make the upload read past its end: keep the old pixels.
  if (rgba.size() != pixels_.size()) return;
  pixels_ = std::move(rgba);
  ++version_;
}

void Texture::setPixel(int x, int y, const Vec4& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = toByte(color.r);
  p[1] = toByte(color.g);
  p[2] = toByte(color.b);
  p[3] = toByte(color.a);
}

Vec4 Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.f);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

}  // namespace engine
