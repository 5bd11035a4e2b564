/*
 * Stands in for a drawing backend by counting frames, without calling the overlay, and holds its
 * size at 1x1 or more.
 */
#include "engine/render/render_backend.h"

#include <algorithm>

namespace engine {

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
