// A texture as the models see it: RGBA8 pixels made in code, a name, and how it is
// sampled. The GL backend uploads it on first use and again when its version changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture {
 public:
  enum class Wrap { Repeat, Clamp };
  enum class Filter { Nearest, Linear, Mipmapped };

  // A black, transparent texture of the given size.
  Texture(int width, int height, std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Rows from the top, four bytes per pixel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Whole-image writes bump the version so backends upload again.
  void setPixels(std::vector<std::uint8_t> rgba);
  // Colour components in 0..1; out-of-range coordinates are ignored (and read black).
  void setPixel(int x, int y, const Vec4& color);
  Vec4 pixel(int x, int y) const;
  // Call after a run of setPixel so backends upload once.
  void markChanged() { ++version_; }

  Wrap wrap = Wrap::Repeat;
  Filter filter = Filter::Mipmapped;

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
