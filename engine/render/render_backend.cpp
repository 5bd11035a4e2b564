/*
 * Bounds-checked pixel reads from a captured image, plus the headless backend, which keeps its
 * size at 1 by 1 or more and only counts frames.
 */
#include "engine/render/render_backend.h"

#include <algorithm>

namespace engine {

Vec4 Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || empty()) return Vec4(0.f);
  // Widening y first keeps the index arithmetic out of int range limits.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

NullRenderBackend::NullRenderBackend(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void NullRenderBackend::render(Scene&) {
  countFrame();
}

void NullRenderBackend::resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace engine
